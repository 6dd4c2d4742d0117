#pragma once

#include "platform/core/WallClock.h"

namespace Orvane {

// The browser's clock (Date) shifted by the current UTC offset of the local
// time zone, read afresh on every call.
class WebWallClock final : public WallClock {
public:
    double LocalSecondsSince1970() const override;
};

}  // namespace Orvane
