/*
 * Reads the browser's language list as one newline-joined text and splits it. The length call must
 * come first: it leaves the encoded bytes on the page, which the take call copies out and drops.
 */
#include "platform/web/PageLanguages.h"

#include <emscripten.h>

namespace Orvane {
namespace {

// clang-format off
// The list joined by newlines, its UTF-8 length kept for JsTakeLanguages.
EM_JS(int, JsLanguagesLength, (), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    Module.orvaneLanguageBytes = new TextEncoder().encode(list.join("\n"));
    return Module.orvaneLanguageBytes.length;
});

EM_JS(void, JsTakeLanguages, (char* out), {
    HEAPU8.set(Module.orvaneLanguageBytes, out);
    Module.orvaneLanguageBytes = null;
});
// clang-format on

}  // namespace

std::vector<std::string> PageLanguages() {
    std::string joined(static_cast<std::size_t>(JsLanguagesLength()), '\0');
    JsTakeLanguages(joined.data());
    std::vector<std::string> languages;
    std::size_t start = 0;
    while (start < joined.size()) {
        // Without a further newline find gives npos, which min turns into the text's end:
        // "fr-FR\nfr" splits at 5, then at 8.
        const std::size_t end = std::min(joined.find('\n', start), joined.size());
        if (end > start) languages.push_back(joined.substr(start, end - start));
        start = end + 1;
    }
    return languages;
}

}  // namespace Orvane
