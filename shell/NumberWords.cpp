/*
 * Spells the numbers 0 to 99 in four languages. Say checks the range and picks the language, and
 * the helpers depend on that check because they index their tables without one. Each helper takes
 * numbers below 20 straight from a table and builds the larger ones from a tens word and a units
 * word by its language's own rule.
 */
#include "shell/NumberWords.h"

#include <array>

namespace Orvane {
namespace {

using Names = std::array<std::string_view, 20>;
using Tens = std::array<std::string_view, 10>;

std::string English(int number) {
    static constexpr Names UNITS = {"zero",    "one",     "two",       "three",    "four",
                                    "five",    "six",     "seven",     "eight",    "nine",
                                    "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    // Slots 0 and 1 only keep the index equal to the tens digit; they are not read, because
    // numbers below 20 return first.
    static constexpr Tens TENS = {"",      "",      "twenty",  "thirty", "forty",
                                  "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (number < 20) return std::string(UNITS[number]);
    std::string words(TENS[number / 10]);
    // 47 gives "forty" from slot 4, then "-" and "seven"; 40 stays "forty".
    if (number % 10) words += "-" + std::string(UNITS[number % 10]);
    return words;
}

// The units come first: "siebenundvierzig"; one is "eins" alone, "ein" before "und".
std::string German(int number) {
    static constexpr Names UNITS = {"null",     "eins",     "zwei",     "drei",     "vier",
                                    "fünf",     "sechs",    "sieben",   "acht",     "neun",
                                    "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                    "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    static constexpr Tens TENS = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                  "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
    if (number < 20) return std::string(UNITS[number]);
    const int units = number % 10;
    // Round tens must return here, or 30 would come out as "nullunddreißig".
    if (units == 0) return std::string(TENS[number / 10]);
    // 21 gives "ein" + "und" + "zwanzig", and 47 gives "sieben" + "und" + "vierzig".
    return std::string(units == 1 ? "ein" : UNITS[units]) + "und" + std::string(TENS[number / 10]);
}

// Seventy and ninety count on from sixty and eighty: "soixante-douze", "quatre-vingt-dix-neuf".
std::string French(int number) {
    static constexpr Names UNITS = {
        "zéro", "un",   "deux",  "trois",  "quatre",   "cinq",   "six",   "sept",     "huit",     "neuf",
        "dix",  "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
    // Seventy repeats the word for sixty and ninety the word for eighty, since the missing ten is
    // carried in the rest.
    static constexpr Tens TENS = {"",          "",         "vingt",    "trente",       "quarante",
                                  "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt"};
    if (number < 20) return std::string(UNITS[number]);
    const int tens = number / 10;
    // For 72 the rest is 2 + 10 = 12, giving "soixante-douze"; for 95 it is 15, giving
    // "quatre-vingt-quinze".
    const int rest = (tens == 7 || tens == 9) ? number % 10 + 10 : number % 10;
    std::string words(TENS[tens]);
    // The rest is zero only for 20 to 60 and 80, as 70 and 90 have a rest of 10. Only 80 standing
    // alone takes the "s": "quatre-vingts", but "quatre-vingt-un".
    if (rest == 0) return tens == 8 ? words + "s" : words;
    // "et" joins one (and eleven after sixty), except after eighty.
    const bool et = (rest == 1 || rest == 11) && tens != 8 && tens != 9;
    // 21 is "vingt et un" and 71 "soixante et onze", while 81 and 91 take the hyphen:
    // "quatre-vingt-un", "quatre-vingt-onze".
    return words + (et ? " et " : "-") + std::string(UNITS[rest]);
}

std::string Spanish(int number) {
    static constexpr Names UNITS = {"cero",   "uno",       "dos",        "tres",      "cuatro",
                                    "cinco",  "seis",      "siete",      "ocho",      "nueve",
                                    "diez",   "once",      "doce",       "trece",     "catorce",
                                    "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve"};
    // The twenties are single words, some with an accent that "veinte" plus a unit would not give,
    // so they have their own table, indexed by number - 20.
    static constexpr Tens TWENTIES = {"veinte",       "veintiuno",   "veintidós",  "veintitrés",
                                      "veinticuatro", "veinticinco", "veintiséis", "veintisiete",
                                      "veintiocho",   "veintinueve"};
    static constexpr Tens TENS = {"",          "",        "veinte",  "treinta", "cuarenta",
                                  "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
    if (number < 20) return std::string(UNITS[number]);
    if (number < 30) return std::string(TWENTIES[number - 20]);
    std::string words(TENS[number / 10]);
    // From 30 on the parts stay separate: 47 is "cuarenta y siete", and 40 is just "cuarenta".
    if (number % 10) words += " y " + std::string(UNITS[number % 10]);
    return words;
}

}  // namespace

std::string NumberWords::Say(int number, std::string_view language) {
    // Keeps the table indexes in bounds: 99 / 10 = 9 is the last tens slot, and a negative number
    // would index before the start.
    if (number < 0 || number > 99) return std::to_string(number);
    if (language == "en") return English(number);
    if (language == "de") return German(number);
    if (language == "fr") return French(number);
    if (language == "es") return Spanish(number);
    // Codes must match exactly, so a regional one such as "de-AT" ends here and is written in
    // digits.
    return std::to_string(number);
}

}  // namespace Orvane
