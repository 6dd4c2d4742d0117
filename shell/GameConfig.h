#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane {

// The remote configuration record. As JSON its members are named as the
// fields: {"adUnits": {"androidRewarded": "..."}, "rewardedVideoPeriod": 300,
// "rewardedVideoAmount": 5, "androidPackageID": "..."}; other members are
// ignored.
struct GameConfig {
    struct AdUnits {
        std::string androidRewarded;  // the rewarded-video unit identifier

        bool operator==(const AdUnits&) const = default;
    };

    AdUnits adUnits;
    std::int32_t rewardedVideoPeriod = 300;  // seconds between rewarded videos
    std::int32_t rewardedVideoAmount = 5;    // rubies per rewarded video
    std::string androidPackageID;            // the app's store identifier; empty: the packaged one

    // What a configuration may set: a server's answer is data from outside,
    // and both numbers are stored and reused at later starts.
    static constexpr std::int32_t MIN_PERIOD = 60;     // a minute
    static constexpr std::int32_t MAX_PERIOD = 86400;  // a day
    static constexpr std::int32_t MIN_AMOUNT = 1;
    static constexpr std::int32_t MAX_AMOUNT = 100;  // the largest achievement reward

    // The record the text describes, members it lacks taken from base. An
    // error, naming the member, when the text is not a JSON object or a known
    // member has the wrong kind or a number lies outside its range above:
    // then nothing of it is taken.
    static Result<GameConfig> Parse(std::string_view json, const GameConfig& base);
    std::string ToJson() const;

    bool operator==(const GameConfig&) const = default;
};

}  // namespace Orvane
