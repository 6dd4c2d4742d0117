#include "platform/web/WebUrlOpener.h"

#include <emscripten.h>

namespace Orvane {
namespace {

// clang-format off
// With "noopener" window.open answers null even when it opened the page, so
// there is nothing to report back. Page tests watch orvaneProbe.open.
EM_JS(void, JsOpenUrl, (const char* address), {
    const url = UTF8ToString(address);
    if (globalThis.orvaneProbe && globalThis.orvaneProbe.open) globalThis.orvaneProbe.open(url);
    window.open(url, '_blank', 'noopener');
});
// clang-format on

}  // namespace

bool WebUrlOpener::Open(const std::string& url) {
    JsOpenUrl(url.c_str());
    return true;
}

}  // namespace Orvane
