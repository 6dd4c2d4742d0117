#pragma once

#include "recognition/PatternSet.h"

#include <memory>

namespace Orvane {

// The digit patterns packaged in the resource folder "Numbers", read through
// the installed resource service once and shared by every box of the process.
class PackagedPatterns {
public:
    static constexpr const char* FOLDER = "Numbers";

    // A file that cannot be read or does not parse is skipped with a log line naming it; a
    // missing folder gives an empty set (every drawing then reads as no digit).
    static std::shared_ptr<const PatternSet> Shared();
};

}  // namespace Orvane
