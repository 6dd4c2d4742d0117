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

    // The record the text describes, members it lacks taken from base. An
    // error, naming the member, when the text is not a JSON object or a known
    // member has the wrong kind (integers must fit 32 bits): then nothing of
    // it is taken.
    static Result<GameConfig> Parse(std::string_view json, const GameConfig& base);
    std::string ToJson() const;

    bool operator==(const GameConfig&) const = default;
};

}  // namespace Orvane
