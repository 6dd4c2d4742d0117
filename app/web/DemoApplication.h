#pragma once

#include "platform/Application.h"

#include <map>
#include <vector>

namespace Orvane {

// A stand-in screen while the app's scenes are not there: shapes, text and one
// ink trail per finger, so the web runtime can be seen and driven end to end.
class DemoApplication final : public Application {
public:
    DemoApplication();

    void Resize(Vector2 logicalSize, float pixelRatio) override;
    void Pointer(const PointerEvent& event) override;
    void Key(const KeyEvent& event) override;
    void Frame(float deltaSeconds) override;
    void Draw(Canvas& canvas) override;

private:
    void DrawHeader(Canvas& canvas) const;
    void DrawWritingPad(Canvas& canvas) const;

    Vector2 size_;
    float pixelRatio_ = 1.0f;
    float seconds_ = 0.0f;
    int backPresses_ = 0;
    int keptStrokes_ = 0;  // over every visit, in the preferences store
    std::map<int, std::vector<Vector2>> liveStrokes_;
    std::vector<std::vector<Vector2>> finishedStrokes_;
};

}  // namespace Orvane
