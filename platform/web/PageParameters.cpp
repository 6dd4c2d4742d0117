/*
 * Reads query parameters from the page's address through small JavaScript functions. A value
 * crosses in two calls: the first encodes it, leaves the bytes on Module and returns their count,
 * the second copies them into a C++ string of that size.
 */
#include "platform/web/PageParameters.h"

#include <emscripten.h>

#include <string>

namespace Orvane {
namespace {

// clang-format off
EM_JS(int, JsHasParameter, (const char* name), {
    return new URLSearchParams(location.search).has(UTF8ToString(name)) ? 1 : 0;
});

// The value's UTF-8 length, kept for JsTakeParameter to copy out.
EM_JS(int, JsParameterLength, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    Module.orvaneParameterBytes = new TextEncoder().encode(value || "");
    return Module.orvaneParameterBytes.length;
});

// Call it once after each JsParameterLength, with room for that many bytes; no terminating zero is
// written.
EM_JS(void, JsTakeParameter, (char* out), {
    HEAPU8.set(Module.orvaneParameterBytes, out);
    Module.orvaneParameterBytes = null;
});
// clang-format on

}  // namespace

bool PageHasParameter(std::string_view name) { return JsHasParameter(std::string(name).c_str()) != 0; }

std::string PageParameter(std::string_view name) {
    std::string value(static_cast<std::size_t>(JsParameterLength(std::string(name).c_str())), '\0');
    JsTakeParameter(value.data());
    return value;
}

}  // namespace Orvane
