/*
 * Chooses a small set of candidate patterns that best tells the drawings' labels apart. Each
 * drawing keeps a ranked list of its best chosen candidates by unshifted score, and its margin
 * compares the shifted scores of the right and wrong labels at the head of that list. Grow adds
 * one candidate at a time, and Refine then swaps members where that raises the sum of margins.
 * Lists and margins must change together with the chosen set.
 */
#include "GreedySelection.h"

#include "ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
constexpr float REJECTION = -100.0f;
}

// Keeps the list sorted, best first; an equal score goes behind those already there. When the list
// is full, the last entry drops out.
void GreedySelection::Top::Insert(int id, float score, int capacity) {
    if (std::isinf(score)) return;  // the drawing's own writer
    int at = 0;
    while (at < size && !(score > scores[at])) ++at;
    if (at >= capacity) return;
    for (int i = std::min(size, capacity - 1); i > at; --i) {
        ids[i] = ids[i - 1];
        scores[i] = scores[i - 1];
    }
    ids[at] = id;
    scores[at] = score;
    size = std::min(size + 1, capacity);
}

void GreedySelection::Top::Remove(int id) {
    const int at = static_cast<int>(std::find(ids.begin(), ids.begin() + size, id) - ids.begin());
    if (at == size) return;
    for (int i = at; i + 1 < size; ++i) {
        ids[i] = ids[i + 1];
        scores[i] = scores[i + 1];
    }
    --size;
}

GreedySelection::GreedySelection(const ScoreTable& table_, std::vector<int> candidateLabels_,
                                 std::vector<int> drawingLabels_, float clip_)
    : table(table_),
      candidateLabels(std::move(candidateLabels_)),
      drawingLabels(std::move(drawingLabels_)),
      clip(clip_),
      isChosen(candidateLabels.size(), 0),
      tops(table.Drawings()),
      margins(table.Drawings(), -clip) {}

float GreedySelection::Margin(const Top& top, size_t drawing) const {
    float right = -INFINITY, wrong = -INFINITY;
    for (int i = 0; i < std::min(top.size, CANDIDATES); ++i) {
        const float s = table.Shifted(top.ids[i])[drawing];
        float& side = candidateLabels[top.ids[i]] == drawingLabels[drawing] ? right : wrong;
        side = std::max(side, s);
    }
    // Also covers an empty list, where both sides are minus infinity and their difference would be
    // NaN. If only one side is missing, the infinite difference is clamped to clip or -clip.
    if (std::max(right, wrong) < REJECTION) return -clip;
    return std::clamp(right - wrong, -clip, clip);
}

double GreedySelection::Gain(int candidate, const std::vector<Top>& base,
                             const std::vector<float>& baseMargins) const {
    const float* unshifted = table.Unshifted(candidate);
    double gain = 0.0;
    for (size_t d = 0; d < base.size(); ++d) {
        const Top& top = base[d];
        if (std::isinf(unshifted[d])) continue;
        // Margin reads just the first CANDIDATES entries, so a score that does not beat the last
        // of them cannot change it.
        if (top.size >= CANDIDATES && !(unshifted[d] > top.scores[CANDIDATES - 1])) continue;
        Top trial = top;
        trial.Insert(candidate, unshifted[d], CANDIDATES);
        gain += Margin(trial, d) - baseMargins[d];
    }
    return gain;
}

int GreedySelection::BestCandidate(const std::vector<Top>& base, const std::vector<float>& baseMargins,
                                   double& gain) const {
    std::vector<double> gains(candidateLabels.size(), -INFINITY);
    // Each call writes only its own slot, so the threads need no lock. Chosen candidates keep
    // minus infinity and cannot win unless all are chosen.
    ParallelFor(gains.size(), [&](size_t c) {
        if (!isChosen[c]) gains[c] = Gain(static_cast<int>(c), base, baseMargins);
    });
    const auto best = std::max_element(gains.begin(), gains.end());
    gain = *best;
    return static_cast<int>(best - gains.begin());
}

// Updates the lists in place, which is enough when the set only grows.
void GreedySelection::Add(int candidate) {
    chosen.push_back(candidate);
    isChosen[candidate] = 1;
    const float* unshifted = table.Unshifted(candidate);
    for (size_t d = 0; d < tops.size(); ++d) {
        tops[d].Insert(candidate, unshifted[d], KEEP);
        margins[d] = Margin(tops[d], d);
    }
}

bool GreedySelection::Grow() {
    double gain = 0.0;
    const int best = BestCandidate(tops, margins, gain);
    if (!(gain > 0.0)) return false;
    Add(best);
    return true;
}

int GreedySelection::Refine() {
    int swaps = 0;
    for (size_t j = 0; j < chosen.size(); ++j) {
        const int member = chosen[j];
        std::vector<Top> base = tops;
        std::vector<float> baseMargins(tops.size());
        for (size_t d = 0; d < base.size(); ++d) {
            base[d].Remove(member);
            baseMargins[d] = Margin(base[d], d);
        }
        // What the sum loses without the member. If it falls from 50 to 47, the loss is 3 and a
        // replacement has to gain more than 3.
        const double loss = std::accumulate(margins.begin(), margins.end(), 0.0) -
                            std::accumulate(baseMargins.begin(), baseMargins.end(), 0.0);
        // Frees the member for the search, so it competes with the others for its own place.
        isChosen[member] = 0;
        double gain = 0.0;
        const int best = BestCandidate(base, baseMargins, gain);
        isChosen[member] = 1;
        // The small surplus keeps rounding errors from causing swaps that bring nothing.
        if (best == member || !(gain > loss + 1e-6)) continue;
        isChosen[member] = 0;
        isChosen[best] = 1;
        chosen[j] = best;
        // Built anew from the chosen set, because entries that once dropped off a full list cannot
        // be recovered from it.
        Rebuild();
        ++swaps;
    }
    return swaps;
}

void GreedySelection::Rebuild() {
    ParallelFor(tops.size(), [&](size_t d) {
        Top top;
        for (int c : chosen) top.Insert(c, table.Unshifted(c)[d], KEEP);
        tops[d] = top;
        margins[d] = Margin(top, d);
    });
}

double GreedySelection::Objective() const { return std::accumulate(margins.begin(), margins.end(), 0.0); }

double GreedySelection::Accuracy() const {
    const auto right = std::count_if(margins.begin(), margins.end(), [](float m) { return m > 0.0f; });
    // With no drawings the divisor is 1 and the accuracy 0.
    return static_cast<double>(right) / static_cast<double>(std::max<size_t>(1, margins.size()));
}
