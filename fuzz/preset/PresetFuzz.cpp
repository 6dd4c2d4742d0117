// The bench's preset drawing ("preset"): positions or a named error.
#include "fuzz/FuzzInput.h"
#include "recognition/bench/NumberBox2.h"

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    NumberBox2::PresetPositions::Parse(Fuzz::Text(data, size), error);
    return 0;
}
