#pragma once

#include "platform/core/Result.h"
#include "recognition/TrajectoryFeatures.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// The second opinion's classifier: a network of one hidden layer (rectified)
// over TrajectoryFeatures, giving a probability per digit. Trained offline
// (tools/trajectory_trainer) and packaged as a text file: a header line, the
// sizes, the weights and biases of each layer, and a checksum of everything
// before it, so a damaged file is refused instead of read as another model.
class TrajectoryModel {
public:
    static constexpr const char* MAGIC = "orvane-trajectory-mlp 1";
    static constexpr int DIGITS = 10;

    using Probabilities = std::array<float, DIGITS>;

    // Untrained weights of the given hidden size (all zero): the trainer's start.
    explicit TrajectoryModel(int hidden);

    // The model of a packaged text, or an error saying what is wrong with it.
    static Result<TrajectoryModel> Parse(std::string_view text);
    // The text Parse reads, numbers written with enough digits to read back alike.
    std::string Text() const;

    Probabilities Classify(const TrajectoryFeatures::Vector& features) const;

    int Hidden() const { return hidden_; }
    // hidden x SIZE, row-major; then hidden biases; DIGITS x hidden; DIGITS biases.
    std::vector<float> firstWeights, firstBiases, secondWeights, secondBiases;

private:
    int hidden_;
};

}  // namespace Orvane
