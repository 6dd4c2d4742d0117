#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"

namespace Orvane {

// Places the lesson screen's parts for the shape of the screen: held sideways,
// the question on the left with the scratch pad and the check button in a
// column beside it (on a low screen, a phone's, the bars join that column and
// the question takes the whole height); held upright, the question on top, the
// pad under it and the check button at the bottom. Runs on its node's
// rectangle (the canvas).
class LessonArrangement final : public Cloneable<LessonArrangement> {
public:
    // The fewest units across it places everything in: the top bar with its
    // shortest score bar, and a five-column sum at the fingertip floor on a phone.
    static constexpr float MIN_WIDTH = 480.0f;

    Ref<Node> topBar;
    Ref<Node> scoreBar;  // inside the top bar; takes the width left between its neighbours
    Ref<Node> dots;
    Ref<Node> timer;
    Ref<Node> board;
    Ref<Node> pad;
    Ref<Node> check;        // the check button's container
    Ref<Node> erase;        // the eraser button's container, left of the check button
    Ref<Node> praise;       // where praise pops up: high on the board, clear of the answer row
    Ref<Node> consolation;  // where a wrong answer's consolation pops up: over the pad, off the sum
    Ref<Node> timeUp;       // the time-up note, over the countdown bar

    void Arrange();

protected:
    void Awake() override { Arrange(); }
    void LateUpdate(float) override { Arrange(); }

private:
    // The top bar, the dots (in the bar or under it) and the countdown in the column given;
    // returns where the space under them starts.
    float Bars(float left, float top, float width, bool dotsInBar);
    void Rail(Vector2 size);
    void Sideways(Vector2 size);
    void Upright(Vector2 size);
    // The eraser and the check button side by side in the row given.
    void ButtonRow(float left, float top, float width);
};

}  // namespace Orvane
