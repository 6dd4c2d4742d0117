#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"

namespace Orvane {

// Places the lesson screen's parts for the shape of the screen: held sideways,
// the question on the left with the scratch pad and the check button in a
// column beside it; held upright, the question on top, the pad under it and
// the check button at the bottom. Runs on its node's rectangle (the canvas).
class LessonArrangement final : public Cloneable<LessonArrangement> {
public:
    Ref<Node> topBar;
    Ref<Node> scoreBar;  // inside the top bar; takes the width left between its neighbours
    Ref<Node> dots;
    Ref<Node> timer;
    Ref<Node> board;
    Ref<Node> pad;
    Ref<Node> check;   // the check button's container
    Ref<Node> praise;  // where praise pops up: high on the board, clear of the answer row

    void Arrange();

protected:
    void Awake() override { Arrange(); }
    void LateUpdate(float) override { Arrange(); }

private:
    void Sideways(float width, float top, float height);
    void Upright(float width, float top, float height);
};

}  // namespace Orvane
