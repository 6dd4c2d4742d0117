#pragma once

namespace Orvane {

class HomeController;
class Node;

// The frame over the map that holds a topic's lesson cards on a pager, with
// its close button. Hidden until a topic is opened.
class LessonList {
public:
    static constexpr float WINDOW_WIDTH = 520.0f;
    static constexpr float WINDOW_HEIGHT = 600.0f;

    LessonList() = delete;
    static void Add(Node& canvas, HomeController& controller);
};

}  // namespace Orvane
