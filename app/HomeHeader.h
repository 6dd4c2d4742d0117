#pragma once

namespace Orvane {

class HomeController;
class Node;

// The home screen's top band: the learner's crowns and stars and the
// unlimited heart, on the left.
class HomeHeader {
public:
    static constexpr float HEIGHT = 136.0f;

    HomeHeader() = delete;
    static void Add(Node& canvas, HomeController& controller);
};

}  // namespace Orvane
