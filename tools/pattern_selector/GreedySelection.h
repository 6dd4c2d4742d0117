#pragma once

#include "ParallelFor.h"
#include "ScoreTable.h"
#include "SelectionState.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// Prototype selection for the classifier. The objective sums the clipped
// margins of the counted validation drawings (see SelectionState.h); forward
// steps add the candidate with the largest gain, refinement swaps a chosen
// pattern for a better candidate.
template <typename State>
class GreedySelection {
public:
    // counted[d] = 0 leaves drawing d out of the objective.
    GreedySelection(const ScoreTable& table, std::vector<int> candidateLabels, std::vector<int> drawingLabels,
                    float clip, std::vector<char> counted)
        : table_(table),
          candidateLabels_(std::move(candidateLabels)),
          drawingLabels_(std::move(drawingLabels)),
          clip_(clip),
          counted_(std::move(counted)),
          isChosen_(candidateLabels_.size(), 0),
          states_(table_.Drawings()),
          margins_(table_.Drawings(), -clip_) {}

    // One forward step; false when no candidate improves the objective.
    bool Grow() {
        double gain = 0.0;
        const int best = BestCandidate(states_, margins_, gain);
        if (!(gain > 0.0)) return false;
        chosen_.push_back(best);
        isChosen_[best] = 1;
        for (size_t d = 0; d < states_.size(); ++d) {
            if (const auto e = EntryOf(best, d)) states_[d].Insert(*e);
            margins_[d] = states_[d].Margin(clip_);
        }
        return true;
    }

    // One sweep over the chosen patterns; the number of swaps made.
    int Refine() {
        int swaps = 0;
        for (size_t j = 0; j < chosen_.size(); ++j) {
            const int member = chosen_[j];
            std::vector<State> base = states_;
            std::vector<float> baseMargins(states_.size());
            for (size_t d = 0; d < base.size(); ++d) {
                base[d].Remove(member);
                baseMargins[d] = base[d].Margin(clip_);
            }
            const double loss = Objective() - Sum(baseMargins);
            isChosen_[member] = 0;
            double gain = 0.0;
            const int best = BestCandidate(base, baseMargins, gain);
            isChosen_[member] = 1;
            if (best == member || !(gain > loss + 1e-6)) continue;
            isChosen_[member] = 0;
            isChosen_[best] = 1;
            chosen_[j] = best;
            Rebuild();
            ++swaps;
        }
        return swaps;
    }

    const std::vector<int>& Chosen() const { return chosen_; }
    double Objective() const { return Sum(margins_); }
    // Share of drawings with a positive margin: what the set would read right.
    double Accuracy() const {
        const auto right = std::count_if(margins_.begin(), margins_.end(), [](float m) { return m > 0.0f; });
        return static_cast<double>(right) / static_cast<double>(std::max<size_t>(1, margins_.size()));
    }

private:
    double Sum(const std::vector<float>& values) const {
        double sum = 0.0;
        for (size_t d = 0; d < values.size(); ++d) {
            if (counted_[d]) sum += values[d];
        }
        return sum;
    }

    // None when the candidate was written by the drawing's own writer.
    std::optional<Entry> EntryOf(int candidate, size_t drawing) const {
        const float unshifted = table_.Unshifted(candidate, drawing);
        if (std::isinf(unshifted)) return std::nullopt;
        return Entry{candidate, unshifted, table_.Shifted(candidate, drawing),
                     candidateLabels_[candidate] == drawingLabels_[drawing]};
    }

    // thresholds[d]: what the candidate's unshifted score must beat to matter to
    // drawing d, so that most drawings are passed over without touching their state.
    double Gain(int candidate, const std::vector<State>& base, const std::vector<float>& baseMargins,
                const std::vector<float>& thresholds) const {
        double gain = 0.0;
        for (size_t d = 0; d < base.size(); ++d) {
            if (!(table_.Unshifted(candidate, d) > thresholds[d])) continue;
            const auto e = EntryOf(candidate, d);
            if (!e || !base[d].Affects(*e)) continue;
            State trial = base[d];
            trial.Insert(*e);
            gain += trial.Margin(clip_) - baseMargins[d];
        }
        return gain;
    }

    int BestCandidate(const std::vector<State>& base, const std::vector<float>& baseMargins,
                      double& gain) const {
        std::vector<float> thresholds(base.size());
        for (size_t d = 0; d < base.size(); ++d) thresholds[d] = counted_[d] ? base[d].Threshold() : INFINITY;
        std::vector<double> gains(candidateLabels_.size(), -INFINITY);
        ParallelFor(gains.size(), [&](size_t c) {
            if (!isChosen_[c]) gains[c] = Gain(static_cast<int>(c), base, baseMargins, thresholds);
        });
        size_t best = 0;
        for (size_t c = 1; c < gains.size(); ++c) {
            if (gains[c] > gains[best]) best = c;
        }
        gain = gains[best];
        return static_cast<int>(best);
    }

    void Rebuild() {
        ParallelFor(states_.size(), [&](size_t d) {
            State state;
            for (int c : chosen_) {
                if (const auto e = EntryOf(c, d)) state.Insert(*e);
            }
            states_[d] = state;
            margins_[d] = state.Margin(clip_);
        });
    }

    const ScoreTable& table_;
    std::vector<int> candidateLabels_;
    std::vector<int> drawingLabels_;
    float clip_;
    std::vector<char> counted_;
    std::vector<int> chosen_;
    std::vector<char> isChosen_;
    std::vector<State> states_;
    std::vector<float> margins_;
};
