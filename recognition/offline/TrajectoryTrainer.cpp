/*
 * Fits a two-layer network to labelled drawings. Each epoch shuffles the order, then each batch
 * distorts its drawings, turns them into features, sums their gradients and makes one Adam step on
 * the mean. Initial weights, shuffling and distortion all draw from one random engine, so adding,
 * removing or reordering a draw changes every later number and with it the trained weights. The
 * parameters, gradients and both moments are walked in parallel and must keep the same order and
 * sizes.
 */
#include "recognition/offline/TrajectoryTrainer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>

namespace Orvane {
namespace {

// Uniform numbers from the engine's raw output, the same with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and 1 is
    // never reached.
    float Uniform() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
    float Between(float low, float high) { return low + (high - low) * Uniform(); }
    size_t Below(size_t n) { return static_cast<size_t>(engine_()) % n; }
    // Box-Muller transform of two uniform numbers. The floor keeps the logarithm finite when the
    // first is 0 and limits results to about 5.7 either way.
    float Normal() {
        const float u = std::max(Uniform(), 1e-7f), v = Uniform();
        return std::sqrt(-2.0f * std::log(u)) * std::cos(2.0f * std::numbers::pi_v<float> * v);
    }

private:
    std::mt19937 engine_;
};

CanonicalDigit::Strokes Augmented(const CanonicalDigit::Strokes& strokes, const TrajectoryTrainer::Options& o,
                                  Random& random) {
    // One shear, width and turn serve the whole drawing, so its strokes keep their places relative
    // to each other.
    const float shear = random.Between(-o.slant, o.slant);
    const float width = 1.0f + random.Between(-o.width, o.width);
    const float turn = random.Between(-o.angle, o.angle) * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(turn), s = std::sin(turn);
    CanonicalDigit::Strokes out = strokes;
    for (auto& stroke : out) {
        for (Vector3& p : stroke) {
            // Slant and width come before the turn: with shear 0.3 and width 1.1 the point (1, 1)
            // moves to x = 1.43, and only then is it rotated.
            const float x = (p.x + shear * p.y) * width;
            p = {x * c - p.y * s, x * s + p.y * c, 0.0f};
        }
    }
    return out;
}

// The parameters as one vector, in the model's order, and back.
std::vector<float*> Views(TrajectoryModel& m) {
    // The same order as Gradient::Parts, with weights at even places and biases at odd ones;
    // weight decay in Train depends on that.
    return {m.firstWeights.data(), m.firstBiases.data(), m.secondWeights.data(), m.secondBiases.data()};
}

// Zero-filled buffers in the shape of the model, used for a batch's gradient sum and also for
// Adam's two moments.
struct Gradient {
    std::vector<float> w1, b1, w2, b2;
    explicit Gradient(const TrajectoryModel& m)
        : w1(m.firstWeights.size()),
          b1(m.firstBiases.size()),
          w2(m.secondWeights.size()),
          b2(m.secondBiases.size()) {}
    std::vector<std::vector<float>*> Parts() { return {&w1, &b1, &w2, &b2}; }
};

// Adds the gradient of the cross-entropy of one sample; returns its loss.
float Backpropagate(const TrajectoryModel& m, const TrajectoryFeatures::Vector& x, int label, Gradient& g) {
    const int hidden = m.Hidden();
    constexpr int N = TrajectoryFeatures::SIZE;
    // The hidden activations are computed again here because Classify hands back only the
    // probabilities.
    std::vector<float> h(static_cast<size_t>(hidden));
    for (int j = 0; j < hidden; ++j) {
        float sum = m.firstBiases[j];
        const float* row = m.firstWeights.data() + static_cast<size_t>(j) * N;
        for (int i = 0; i < N; ++i) sum += row[i] * x[i];
        h[j] = std::max(0.0f, sum);
    }
    const TrajectoryModel::Probabilities p = m.Classify(x);
    std::vector<float> dh(static_cast<size_t>(hidden), 0.0f);
    for (int d = 0; d < TrajectoryModel::DIGITS; ++d) {
        // Derivative of the cross-entropy at a softmax input: a probability of 0.7 gives -0.3 for
        // the right digit and +0.7 for a wrong one.
        const float delta = p[d] - (d == label ? 1.0f : 0.0f);
        g.b2[d] += delta;
        float* row = g.w2.data() + static_cast<size_t>(d) * hidden;
        const float* weights = m.secondWeights.data() + static_cast<size_t>(d) * hidden;
        for (int j = 0; j < hidden; ++j) {
            row[j] += delta * h[j];
            dh[j] += delta * weights[j];
        }
    }
    for (int j = 0; j < hidden; ++j) {
        // A rectified unit at zero passes no gradient on. This loop must follow the one above,
        // since dh is complete only after all digits have added their share.
        if (h[j] <= 0.0f) continue;
        g.b1[j] += dh[j];
        float* row = g.w1.data() + static_cast<size_t>(j) * N;
        for (int i = 0; i < N; ++i) row[i] += dh[j] * x[i];
    }
    return -std::log(std::max(p[label], 1e-12f));
}

}  // namespace

TrajectoryModel TrajectoryTrainer::Train(const std::vector<Sample>& samples, const Options& o,
                                         const Progress& progress) {
    Random random(o.seed);
    TrajectoryModel model(o.hidden);
    // The spread sqrt(2 / inputs) keeps signals at a steady size through rectified units; 64
    // hidden units give about 0.177 for the second layer.
    const float firstScale = std::sqrt(2.0f / TrajectoryFeatures::SIZE);
    const float secondScale = std::sqrt(2.0f / static_cast<float>(o.hidden));
    for (float& w : model.firstWeights) w = random.Normal() * firstScale;
    for (float& w : model.secondWeights) w = random.Normal() * secondScale;

    Gradient mean(model), variance(model);  // Adam's moments
    const float beta1 = 0.9f, beta2 = 0.999f;
    int steps = 0;
    std::vector<size_t> order(samples.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (int epoch = 1; epoch <= o.epochs; ++epoch) {
        // Fisher-Yates shuffle from the back. An element may swap with itself, and each epoch
        // shuffles the order the previous one left.
        for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[random.Below(i)]);
        // With 60 epochs the factor runs from 1 down to 1 - 0.9 * 59 / 59 = 0.1; the max avoids
        // dividing by zero when there is just one epoch.
        const float rate = o.rate * (1.0f - 0.9f * static_cast<float>(epoch - 1) / std::max(1, o.epochs - 1));
        float loss = 0.0f;
        int counted = 0;
        for (size_t start = 0; start < order.size(); start += static_cast<size_t>(o.batch)) {
            Gradient g(model);
            int inBatch = 0;
            for (size_t k = start; k < std::min(order.size(), start + o.batch); ++k) {
                const Sample& sample = samples[order[k]];
                const auto x = TrajectoryFeatures::Of(Augmented(sample.strokes, o, random));
                if (!x) continue;
                loss += Backpropagate(model, *x, sample.label, g);
                ++inBatch;
            }
            // A batch without usable drawings has no mean, so it neither moves the weights nor
            // counts as an Adam step.
            if (inBatch == 0) continue;
            counted += inBatch;
            ++steps;
            // The moments start at zero and would be too small at first. In step 1, m1 is 0.1 *
            // grad and the correction is 0.1, which restores the full gradient.
            const float correction1 = 1.0f - std::pow(beta1, static_cast<float>(steps));
            const float correction2 = 1.0f - std::pow(beta2, static_cast<float>(steps));
            const std::vector<float*> params = Views(model);
            const auto grads = g.Parts(), means = mean.Parts(), variances = variance.Parts();
            for (size_t part = 0; part < params.size(); ++part) {
                const bool weights = part % 2 == 0;
                for (size_t i = 0; i < grads[part]->size(); ++i) {
                    float grad = (*grads[part])[i] / static_cast<float>(inBatch);
                    if (weights) grad += o.weightDecay * params[part][i];
                    float& m1 = (*means[part])[i];
                    float& m2 = (*variances[part])[i];
                    m1 = beta1 * m1 + (1.0f - beta1) * grad;
                    m2 = beta2 * m2 + (1.0f - beta2) * grad * grad;
                    params[part][i] -= rate * (m1 / correction1) / (std::sqrt(m2 / correction2) + 1e-8f);
                }
            }
        }
        // Each loss was taken before its own batch's update, so the mean mixes the weights of the
        // whole epoch.
        if (progress) progress(epoch, counted ? loss / static_cast<float>(counted) : 0.0f);
    }
    return model;
}

}  // namespace Orvane
