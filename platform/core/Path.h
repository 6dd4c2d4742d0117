#pragma once

#include "platform/core/Vector2.h"

#include <vector>

namespace Orvane {

// A vector outline in canvas coordinates, replayed by every Canvas backend.
class Path {
public:
    enum class Verb { MoveTo, LineTo, CubicTo, Close };
    struct Command {
        Verb verb;
        Vector2 p0, p1, p2;  // LineTo/MoveTo use p0; CubicTo uses p0, p1 (controls) and p2 (end)
    };

    Path& MoveTo(Vector2 p) {
        commands_.push_back({Verb::MoveTo, p, {}, {}});
        return *this;
    }
    Path& LineTo(Vector2 p) {
        commands_.push_back({Verb::LineTo, p, {}, {}});
        return *this;
    }
    Path& CubicTo(Vector2 c1, Vector2 c2, Vector2 end) {
        commands_.push_back({Verb::CubicTo, c1, c2, end});
        return *this;
    }
    Path& Close() {
        commands_.push_back({Verb::Close, {}, {}, {}});
        return *this;
    }

    const std::vector<Command>& Commands() const { return commands_; }
    bool Empty() const { return commands_.empty(); }

private:
    std::vector<Command> commands_;
};

}  // namespace Orvane
