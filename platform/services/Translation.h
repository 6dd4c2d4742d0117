#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Marks a literal for the message catalogue where it is translated later (a
// table, a constant): xgettext picks it up, the code passes it to Tr at use.
constexpr const char* N_(const char* msgid) { return msgid; }

// The text in the current language: the catalogue's translation, or the
// English source itself when there is none, so a text is never empty.
std::string Tr(std::string_view msgid);
// The plural form for n by the catalogue's own rule ("{0} star", "{0} stars"),
// with {0} replaced by n and {1}, {2} ... by the further arguments.
std::string TrN(std::string_view singular, std::string_view plural, long n,
                std::initializer_list<std::string_view> more = {});
// Replaces {0}, {1} ... by the arguments in order; other braces stay.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

// The language the texts are in: English (the source, no catalogue) or one
// whose compiled catalogue is packaged as "locale/<code>.mo".
class Translation {
public:
    static constexpr const char* SOURCE_LANGUAGE = "en";

    // Loads the catalogue of a language code ("de", "fr"); a code without a
    // catalogue, or an unreadable one, leaves English and returns false.
    static bool SetLanguage(std::string_view code);
    static const std::string& Language();
    // Bumped on every change, so whoever built texts knows to build them again.
    static int Generation();

    // The first of the preferred languages (device or page names such as
    // "de_AT.UTF-8", "fr-FR", "es") that has a catalogue, else English.
    static std::string Choose(const std::vector<std::string>& preferred);
    // English and every packaged catalogue's language, English first.
    static std::vector<std::string> Available();
    // The language's name in itself ("Deutsch"); the code when unknown.
    static std::string NativeName(std::string_view code);
    // The language code of a locale name: "de_AT.UTF-8" -> "de_AT", "fr-FR" -> "fr_FR".
    static std::string Normalize(std::string_view locale);

    // The device's preferred languages, most preferred first, as the runtime
    // found them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; navigator.languages).
    static std::vector<std::string> deviceLanguages;
};

}  // namespace Orvane
