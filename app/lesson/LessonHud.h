#pragma once

#include "app/Theme.h"
#include "platform/scene/Node.h"

namespace Orvane {

class GameController;

// The lesson's bars in the house style, wired into the controller: the top bar
// (pause, score with its bar and three stars, progress dots, heart counter)
// and the countdown bar under it.
class LessonHud {
public:
    static constexpr float TOP_BAR_HEIGHT = 88.0f;
    static constexpr float TIMER_HEIGHT = 16.0f;
    // The score bar starts after the pause button and the score, and is this long at most and at least.
    static constexpr float SCORE_TEXT_WIDTH = 96.0f;
    static constexpr float SCORE_BAR_START = Theme::ICON_BUTTON + Theme::SPACING * 2.0f + SCORE_TEXT_WIDTH;
    static constexpr float SCORE_BAR_MAX = 320.0f;
    static constexpr float SCORE_BAR_MIN = 160.0f;

    LessonHud() = delete;

    // The top bar, placed by the scene's arrangement; returns its node.
    static Node& BuildTopBar(Node& canvas, GameController& controller);
    // The row that holds the progress dots (filled by the controller).
    static Node& BuildDots(Node& canvas, GameController& controller);
    static Node& BuildTimerBar(Node& canvas, GameController& controller);
};

}  // namespace Orvane
