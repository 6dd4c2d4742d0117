#include "platform/web/WebResourceReader.h"

#include <emscripten.h>

namespace Orvane {
namespace {

// clang-format off
EM_JS(int, JsRestArriving, (), { return Module.orvaneRest && !Module.orvaneRest.arrived ? 1 : 0; });
// clang-format on

}  // namespace

bool WebResourceReader::Arriving() const { return JsRestArriving() != 0; }

}  // namespace Orvane
