#include "platform/web/PageParameters.h"

#include <emscripten.h>

#include <string>

namespace Orvane {
namespace {

// clang-format off
EM_JS(int, JsHasParameter, (const char* name), {
    return new URLSearchParams(location.search).has(UTF8ToString(name)) ? 1 : 0;
});
// clang-format on

}  // namespace

bool PageHasParameter(std::string_view name) { return JsHasParameter(std::string(name).c_str()) != 0; }

}  // namespace Orvane
