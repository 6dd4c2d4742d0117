#pragma once

namespace Orvane {

class HeaderLayout;
class HomeController;
class Node;

// The home screen's top band: the learner's crowns, stars and rubies and the
// unlimited heart, on the left of the buttons row (or under it on a phone).
class HomeHeader {
public:
    HomeHeader() = delete;
    // The band's layout, which still needs the buttons row.
    static HeaderLayout& Add(Node& canvas, HomeController& controller, Node& map);
};

}  // namespace Orvane
