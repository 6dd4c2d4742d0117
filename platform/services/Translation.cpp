/*
 * Message lookup goes through one process-wide state: the current language, its parsed catalogue
 * and a change counter. Choose turns the device's locales into a code that has a catalogue, and
 * SetLanguage loads that code through the resource reader. Tr and TrN then look texts up and fall
 * back to the text they were given, so a missing translation still shows something. Substitute
 * fills the numbered places for both TrN and Format.
 */
#include "platform/services/Translation.h"

#include "platform/core/Log.h"
#include "platform/core/MoCatalogue.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <utility>

namespace Orvane {
namespace {

// A null catalogue means that the source texts are used as they are.
struct Current {
    std::string language = Translation::SOURCE_LANGUAGE;
    std::unique_ptr<MoCatalogue> catalogue;
    int generation = 0;
};

Current& State() {
    static Current state;
    return state;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> NATIVE_NAMES{
    {{"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}}};

std::string CataloguePath(std::string_view code) { return "locale/" + std::string(code); }

// The source language needs no file. For others this only shows that the file can be read; whether
// it parses is found out in SetLanguage.
bool HasCatalogue(std::string_view code) {
    if (code == Translation::SOURCE_LANGUAGE) return true;
    const ResourceReader* resources = Services::Current().resources;
    return resources && resources->ReadText(CataloguePath(code));
}

// Replaces {0} to {99} with the argument of that number. With one argument "a", the pattern "{0}
// {1} {x}" gives "a {1} {x}": a place without an argument, or without plain digits, stays as
// written. Inserted text is not scanned again, so braces inside an argument are harmless.
std::string Substitute(std::string_view pattern, std::span<const std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The distance to the closing brace is 2 for {0} and 3 for {10}; {} and {100} fall outside
        // the test below and are copied character by character.
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        // {0} ... {99}
        if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
            const std::string_view digits = pattern.substr(i + 1, close - i - 1);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                const std::size_t index = std::stoul(std::string(digits));
                if (index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace

std::vector<std::string> Translation::deviceLanguages;

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return Substitute(pattern, std::span(args.begin(), args.size()));
}

std::string Tr(std::string_view msgid) {
    const Current& state = State();
    if (state.catalogue)
        if (const std::string* found = state.catalogue->Find(msgid)) return *found;
    return std::string(msgid);
}

// The number itself is {0}, so the first of the further arguments is {1}. The sign is dropped only
// for choosing the form: -1 takes the singular but is printed as -1.
std::string TrN(std::string_view singular, std::string_view plural, long n,
                std::initializer_list<std::string_view> more) {
    const Current& state = State();
    const unsigned long count = n < 0 ? static_cast<unsigned long>(-n) : static_cast<unsigned long>(n);
    std::string_view form = count == 1 ? singular : plural;
    // The catalogue chooses by its own plural rule from the count; the choice between one and many
    // above serves only when it has no entry.
    if (state.catalogue)
        if (const std::string* found = state.catalogue->FindPlural(singular, count)) form = *found;
    // The arguments are views, so this string must live until Substitute returns.
    const std::string number = std::to_string(n);
    std::vector<std::string_view> args{number};
    args.insert(args.end(), more.begin(), more.end());
    return Substitute(form, args);
}

// The new language is prepared in local variables first. If the file is missing or does not parse,
// they still hold the source language without a catalogue, and that is what gets installed, not
// the previous language.
bool Translation::SetLanguage(std::string_view code) {
    Current& state = State();
    std::unique_ptr<MoCatalogue> catalogue;
    std::string language = SOURCE_LANGUAGE;
    if (code != SOURCE_LANGUAGE && !code.empty()) {
        const ResourceReader* resources = Services::Current().resources;
        Result<std::string> bytes = resources ? resources->ReadText(CataloguePath(code))
                                              : Result<std::string>(Error{"no resources installed"});
        if (bytes) {
            Result<MoCatalogue> parsed = MoCatalogue::Parse(*bytes);
            if (parsed) {
                catalogue = std::make_unique<MoCatalogue>(std::move(parsed).Value());
                language = std::string(code);
            } else {
                Log("Translation: " + CataloguePath(code) + ": " + parsed.ErrorMessage());
            }
        }
    }
    // Compared before the move below overwrites the old name. The counter moves only when the
    // language differs, so holders of translated text can compare it to see whether theirs is
    // outdated.
    const bool changed = language != state.language;
    state.language = std::move(language);
    state.catalogue = std::move(catalogue);
    if (changed) ++state.generation;
    return code == state.language;
}

const std::string& Translation::Language() { return State().language; }

int Translation::Generation() { return State().generation; }

// "DE-at.UTF-8" loses its encoding, then becomes "DE_at" and finally "de_at": only the part before
// the underscore is lowered, and the region keeps its case.
std::string Translation::Normalize(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string code(locale);
    std::replace(code.begin(), code.end(), '-', '_');
    const std::size_t underscore = code.find('_');
    // Without an underscore the position is npos, so the minimum lowers the whole code. The
    // character goes through unsigned char because tolower is undefined for negative values.
    std::transform(code.begin(), code.begin() + static_cast<long>(std::min(underscore, code.size())),
                   code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

// Each locale is tried in full and then by language alone before the next one: "de_AT" followed by
// "fr" gives "de" if only those two catalogues exist.
std::string Translation::Choose(const std::vector<std::string>& preferred) {
    for (const std::string& locale : preferred) {
        const std::string code = Normalize(locale);
        // "C" and "POSIX" name no language, and Normalize has already lowered them.
        if (code.empty() || code == "c" || code == "posix") continue;
        if (HasCatalogue(code)) return code;
        const std::string language = code.substr(0, code.find('_'));
        if (HasCatalogue(language)) return language;
    }
    return SOURCE_LANGUAGE;
}

// The source language comes first even without resources or a folder, and a file of the same name
// does not list it twice.
std::vector<std::string> Translation::Available() {
    std::vector<std::string> codes{SOURCE_LANGUAGE};
    const ResourceReader* resources = Services::Current().resources;
    if (!resources) return codes;
    if (Result<std::vector<ResourceText>> folder = resources->ReadFolder("locale"))
        for (const ResourceText& file : *folder)
            if (file.error.empty() && file.name != SOURCE_LANGUAGE) codes.push_back(file.name);
    return codes;
}

// A code outside the table, such as one with a region, is returned unchanged.
std::string Translation::NativeName(std::string_view code) {
    for (const auto& [known, name] : NATIVE_NAMES)
        if (known == code) return std::string(name);
    return std::string(code);
}

}  // namespace Orvane
