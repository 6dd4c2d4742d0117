/*
 * Reads the locale variables and splits LANGUAGE into an ordered list, with the locale itself as
 * the last entry.
 */
#include "platform/desktop/EnvironmentLanguages.h"

#include <cstdlib>
#include <string_view>

namespace Orvane {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool NamesLanguage(std::string_view locale) { return !locale.empty() && locale != "C" && locale != "POSIX"; }

}  // namespace

std::vector<std::string> EnvironmentLanguages() {
    std::string locale;
    // An empty variable counts as unset, so the search moves on to the next name.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = Variable(name); !locale.empty()) break;
    std::vector<std::string> languages;
    // As gettext: LANGUAGE counts only when the locale is not the plain C one.
    if (NamesLanguage(locale.substr(0, locale.find('.')))) {
        const std::string list = Variable("LANGUAGE");
        std::size_t start = 0;
        while (start <= list.size() && !list.empty()) {
            // Without a further colon the entry runs to the end. "de::fr" gives "de" and "fr": the
            // empty entry between the colons is skipped.
            const std::size_t colon = std::min(list.find(':', start), list.size());
            if (colon > start) languages.push_back(list.substr(start, colon - start));
            start = colon + 1;
        }
        languages.push_back(locale);
    }
    return languages;
}

}  // namespace Orvane
