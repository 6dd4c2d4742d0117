#pragma once

#include <cstdint>
#include <string>

namespace Orvane {

// The reward of an achievement. Every reward is paid in rubies: type is kept
// from the list but never consulted.
struct Reward {
    std::string type;
    std::int32_t number = 0;
    bool received = false;
};

}  // namespace Orvane
