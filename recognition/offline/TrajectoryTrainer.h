#pragma once

#include "recognition/CanonicalDigit.h"
#include "recognition/TrajectoryModel.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Orvane {

// Trains the second opinion's network on labelled drawings: cross-entropy,
// Adam in mini-batches, every drawing seen once per epoch in a shuffled
// order, each time slanted, widened and turned by a random amount so the
// network meets each hand at the slants a child brings. Deterministic for a
// seed: the same data and options give the same weights.
class TrajectoryTrainer {
public:
    struct Sample {
        CanonicalDigit::Strokes strokes;  // as a screen delivered them
        int label = 0;
    };

    struct Options {
        int hidden = 64;
        int epochs = 60;
        int batch = 32;
        float rate = 0.002f;  // Adam's step, lowered linearly to a tenth by the last epoch
        float weightDecay = 1e-4f;
        float slant = 0.3f;   // shears drawn uniformly in [-slant, slant]
        float width = 0.15f;  // x scaled by 1 + [-width, width]
        float angle = 8.0f;   // turned by [-angle, angle] degrees
        std::uint32_t seed = 1;
    };

    // Called after every epoch with its number (from 1) and mean training loss.
    using Progress = std::function<void(int epoch, float loss)>;

    static TrajectoryModel Train(const std::vector<Sample>& samples, const Options& options,
                                 const Progress& progress = {});
};

}  // namespace Orvane
