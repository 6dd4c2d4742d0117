#pragma once

namespace Orvane {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutBack
};

// Maps a normalised time 0..1 to progress; 0 gives 0 and 1 gives 1 for every ease
// (OutBack overshoots in between).
float Evaluate(Ease ease, float t);

}  // namespace Orvane
