#pragma once

#include "recognition/offline/UnipenReader.h"

#include <vector>

namespace Orvane {

// Every `stride`-th digit of the shared training recordings, read once per test program.
std::vector<UnipenReader::Digit> RealDigits(size_t stride);

}  // namespace Orvane
