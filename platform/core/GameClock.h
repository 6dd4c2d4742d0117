#pragma once

namespace Orvane {

// The one game clock, advanced by the stage once per frame. Game time is scaled
// by timeScale (0 pauses it); unscaled time follows the frames as they come.
class GameClock {
public:
    void Advance(float unscaledDelta) {
        deltaTime_ = unscaledDelta * timeScale;
        time_ += deltaTime_;
        unscaledTime_ += unscaledDelta;
        ++frame_;
    }

    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    float DeltaTime() const { return deltaTime_; }
    unsigned long Frame() const { return frame_; }

    float timeScale = 1.0f;

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float deltaTime_ = 0.0f;
    unsigned long frame_ = 0;
};

}  // namespace Orvane
