// The course catalogue ("classes"): any text is a tree or a named error.
#include "course/Catalogue.h"
#include "fuzz/FuzzInput.h"

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Catalogue::Parse(Fuzz::Text(data, size));
    return 0;
}
