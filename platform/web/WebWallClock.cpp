#include "platform/web/WebWallClock.h"

#include <emscripten.h>

namespace Orvane {
namespace {

EM_JS(double, JsLocalSeconds, (), {
    var now = new Date();
    return now.getTime() / 1000 - now.getTimezoneOffset() * 60;
});

}  // namespace

double WebWallClock::LocalSecondsSince1970() const { return JsLocalSeconds(); }

}  // namespace Orvane
