#include "platform/web/WebWallClock.h"

#include <emscripten.h>

namespace Orvane {
namespace {

// clang-format off
EM_JS(double, JsLocalSeconds, (), {
    var now = new Date();
    return now.getTime() / 1000 - now.getTimezoneOffset() * 60;
});
// clang-format on

}  // namespace

double WebWallClock::LocalSecondsSince1970() const { return JsLocalSeconds(); }

}  // namespace Orvane
