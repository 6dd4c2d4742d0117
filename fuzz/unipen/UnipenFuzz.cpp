// A UNIPEN recording: every sample read is finite.
#include "fuzz/FuzzInput.h"
#include "recognition/offline/UnipenReader.h"

#include <cmath>
#include <cstdlib>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto digits = UnipenReader::Parse(Fuzz::Text(data, size), error);
    // A refusal is a normal outcome for random bytes and ends the run quietly; only recordings
    // that parse are checked.
    if (!digits) return 0;
    // One NaN or infinity in a position or a time aborts, which the fuzzer reports as a crash.
    for (const UnipenReader::Digit& digit : *digits)
        for (const TimedStroke& stroke : digit.strokes)
            for (const TimedPoint& p : stroke)
                if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y) || !std::isfinite(p.t))
                    std::abort();
    return 0;
}
