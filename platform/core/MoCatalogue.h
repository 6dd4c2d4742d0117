#pragma once

#include "platform/core/PluralRule.h"
#include "platform/core/Result.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Orvane {

// A compiled GNU gettext catalogue (the .mo files msgfmt writes), read
// from its bytes. The same reader serves every runtime: the browser build has
// no libintl, and one reader means one behaviour. Entries with a context
// (msgctxt) are kept under "context\x04msgid", as gettext stores them.
class MoCatalogue {
public:
    static Result<MoCatalogue> Parse(std::string_view bytes);

    // The translation, or nothing when the catalogue has none (or an empty one).
    const std::string* Find(std::string_view msgid) const;
    // The plural form for n, chosen by the catalogue's own rule; nothing when
    // the entry is missing or that form is empty.
    const std::string* FindPlural(std::string_view msgid, unsigned long n) const;
    std::size_t Size() const { return entries_.size(); }
    // The characters of every translation (each entry's first form), to compare
    // how long the texts of two languages run.
    std::size_t TranslatedCharacters() const;
    // A header field ("Language"), empty when absent.
    std::string Header(std::string_view field) const;

private:
    std::unordered_map<std::string, std::vector<std::string>> entries_;
    std::string header_;
    PluralRule plural_;
};

}  // namespace Orvane
