#include "platform/web/PageParameters.h"

#include <emscripten.h>

#include <string>

namespace Orvane {
namespace {

EM_JS(int, JsHasParameter, (const char* name), {
    return new URLSearchParams(location.search).has(UTF8ToString(name)) ? 1 : 0;
});

// Writes the value into buffer (cut to fit); answers its length in bytes.
EM_JS(int, JsParameter, (const char* name, char* buffer, int size), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
    return stringToUTF8(value, buffer, size);
});

}  // namespace

std::string PageParameter(std::string_view name) {
    char buffer[256];
    const int length = JsParameter(std::string(name).c_str(), buffer, sizeof buffer);
    return std::string(buffer, static_cast<std::size_t>(length));
}

bool PageHasParameter(std::string_view name) { return JsHasParameter(std::string(name).c_str()) != 0; }

}  // namespace Orvane
