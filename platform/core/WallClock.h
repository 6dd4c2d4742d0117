#pragma once

namespace Orvane {

// The device's wall clock, in local time: the seconds from 1970-01-01 00:00:00
// to the current local date and time, with fraction. It is not UTC: changing
// the time zone or setting the device clock moves "now" (also backwards).
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual double LocalSecondsSince1970() const = 0;
};

}  // namespace Orvane
