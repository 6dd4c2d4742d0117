#pragma once

#include "recognition/GroupedFeatures.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// Classifier scores of every validation drawing against every candidate
// pattern, stored per candidate: the unshifted score that decides the five
// candidates of the first pass, and the best of the nine shifted scores that
// decides the second. A candidate written by the drawing's own writer scores
// -infinity, so every writer is judged by other writers' patterns only.
//
// Scores are kept in eighths as 16-bit integers, 4 bytes a pair instead of 8:
// the table for all writers with many judging copies then still fits in
// memory. An eighth is far below the margins the selection weighs (clipped at
// tens of points); scores beyond +-4095 are clamped and counted.
struct ScoreSample {
    Orvane::GroupedFeatures features;
    int label = 0;
    int writer = 0;
};

class ScoreTable {
public:
    ScoreTable(const std::vector<ScoreSample>& candidates, const std::vector<ScoreSample>& drawings);

    size_t Drawings() const { return drawings_; }
    float Unshifted(size_t candidate, size_t drawing) const {
        return Decoded(unshifted_[candidate * drawings_ + drawing]);
    }
    float Shifted(size_t candidate, size_t drawing) const {
        return Decoded(shifted_[candidate * drawings_ + drawing]);
    }
    // How many finite scores lay outside the stored range.
    size_t Clamped() const { return clamped_; }

private:
    static constexpr float STEPS = 8.0f;  // stored units per score point
    static constexpr int16_t OWN_WRITER = std::numeric_limits<int16_t>::min();

    static float Decoded(int16_t stored) {
        return stored == OWN_WRITER ? -std::numeric_limits<float>::infinity()
                                    : static_cast<float>(stored) / STEPS;
    }
    static int16_t Encoded(float score, size_t& clampedHere);

    size_t drawings_;
    std::vector<int16_t> unshifted_;
    std::vector<int16_t> shifted_;
    size_t clamped_ = 0;
};
