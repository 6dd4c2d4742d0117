#pragma once

#include "recognition/GroupedFeatures.h"

#include <vector>

// Classifier scores of every validation drawing against every candidate
// pattern, stored per candidate: the unshifted score that decides the five
// candidates of the first pass, and the best of the nine shifted scores that
// decides the second. A candidate written by the drawing's own writer scores
// -infinity, so every writer is judged by other writers' patterns only.
struct ScoreSample {
    Orvane::GroupedFeatures features;
    int label = 0;
    int writer = 0;
};

class ScoreTable {
public:
    ScoreTable(const std::vector<ScoreSample>& candidates, const std::vector<ScoreSample>& drawings);

    size_t Drawings() const { return drawings; }
    const float* Unshifted(size_t candidate) const { return unshifted.data() + candidate * drawings; }
    const float* Shifted(size_t candidate) const { return shifted.data() + candidate * drawings; }

private:
    size_t drawings;
    std::vector<float> unshifted;
    std::vector<float> shifted;
};
