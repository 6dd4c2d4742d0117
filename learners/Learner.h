#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// One child on the roster. `picture` is how their tile looks: "pet:<look>"
// (one of the pet's looks) or "colour:<name>".
struct Learner {
    std::string id;  // the roster's own: short, [a-z0-9]
    std::string name;
    std::string picture;

    bool operator==(const Learner&) const = default;

    static constexpr std::string_view PET_PICTURE = "pet:";
    static constexpr std::string_view COLOUR_PICTURE = "colour:";
};

}  // namespace Orvane
