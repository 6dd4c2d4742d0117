#pragma once

#include "platform/core/WallClock.h"

namespace Orvane {

// The system clock shifted by the current UTC offset of the local time zone
// (daylight saving included), read afresh on every call.
class LocalWallClock final : public WallClock {
public:
    double LocalSecondsSince1970() const override;
};

}  // namespace Orvane
