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
    GreedySelection(const ScoreTable& table_, std::vector<int> candidateLabels_, std::vector<int> drawingLabels_,
                    float clip_, std::vector<char> counted_)
        : table(table_),
          candidateLabels(std::move(candidateLabels_)),
          drawingLabels(std::move(drawingLabels_)),
          clip(clip_),
          counted(std::move(counted_)),
          isChosen(candidateLabels.size(), 0),
          states(table.Drawings()),
          margins(table.Drawings(), -clip) {}

    // One forward step; false when no candidate improves the objective.
    bool Grow() {
        double gain = 0.0;
        const int best = BestCandidate(states, margins, gain);
        if (!(gain > 0.0)) return false;
        chosen.push_back(best);
        isChosen[best] = 1;
        for (size_t d = 0; d < states.size(); ++d) {
            if (const auto e = EntryOf(best, d)) states[d].Insert(*e);
            margins[d] = states[d].Margin(clip);
        }
        return true;
    }

    // One sweep over the chosen patterns; the number of swaps made.
    int Refine() {
        int swaps = 0;
        for (size_t j = 0; j < chosen.size(); ++j) {
            const int member = chosen[j];
            std::vector<State> base = states;
            std::vector<float> baseMargins(states.size());
            for (size_t d = 0; d < base.size(); ++d) {
                base[d].Remove(member);
                baseMargins[d] = base[d].Margin(clip);
            }
            const double loss = Objective() - Sum(baseMargins);
            isChosen[member] = 0;
            double gain = 0.0;
            const int best = BestCandidate(base, baseMargins, gain);
            isChosen[member] = 1;
            if (best == member || !(gain > loss + 1e-6)) continue;
            isChosen[member] = 0;
            isChosen[best] = 1;
            chosen[j] = best;
            Rebuild();
            ++swaps;
        }
        return swaps;
    }

    const std::vector<int>& Chosen() const { return chosen; }
    double Objective() const { return Sum(margins); }
    // Share of drawings with a positive margin: what the set would read right.
    double Accuracy() const {
        const auto right = std::count_if(margins.begin(), margins.end(), [](float m) { return m > 0.0f; });
        return static_cast<double>(right) / static_cast<double>(std::max<size_t>(1, margins.size()));
    }

private:
    double Sum(const std::vector<float>& values) const {
        double sum = 0.0;
        for (size_t d = 0; d < values.size(); ++d) {
            if (counted[d]) sum += values[d];
        }
        return sum;
    }

    // None when the candidate was written by the drawing's own writer.
    std::optional<Entry> EntryOf(int candidate, size_t drawing) const {
        const float unshifted = table.Unshifted(candidate, drawing);
        if (std::isinf(unshifted)) return std::nullopt;
        return Entry{candidate, unshifted, table.Shifted(candidate, drawing),
                     candidateLabels[candidate] == drawingLabels[drawing]};
    }

    // thresholds[d]: what the candidate's unshifted score must beat to matter to
    // drawing d, so that most drawings are passed over without touching their state.
    double Gain(int candidate, const std::vector<State>& base, const std::vector<float>& baseMargins,
                const std::vector<float>& thresholds) const {
        double gain = 0.0;
        for (size_t d = 0; d < base.size(); ++d) {
            if (!(table.Unshifted(candidate, d) > thresholds[d])) continue;
            const auto e = EntryOf(candidate, d);
            if (!e || !base[d].Affects(*e)) continue;
            State trial = base[d];
            trial.Insert(*e);
            gain += trial.Margin(clip) - baseMargins[d];
        }
        return gain;
    }

    int BestCandidate(const std::vector<State>& base, const std::vector<float>& baseMargins, double& gain) const {
        std::vector<float> thresholds(base.size());
        for (size_t d = 0; d < base.size(); ++d) thresholds[d] = counted[d] ? base[d].Threshold() : INFINITY;
        std::vector<double> gains(candidateLabels.size(), -INFINITY);
        ParallelFor(gains.size(), [&](size_t c) {
            if (!isChosen[c]) gains[c] = Gain(static_cast<int>(c), base, baseMargins, thresholds);
        });
        size_t best = 0;
        for (size_t c = 1; c < gains.size(); ++c) {
            if (gains[c] > gains[best]) best = c;
        }
        gain = gains[best];
        return static_cast<int>(best);
    }

    void Rebuild() {
        ParallelFor(states.size(), [&](size_t d) {
            State state;
            for (int c : chosen) {
                if (const auto e = EntryOf(c, d)) state.Insert(*e);
            }
            states[d] = state;
            margins[d] = state.Margin(clip);
        });
    }

    const ScoreTable& table;
    std::vector<int> candidateLabels;
    std::vector<int> drawingLabels;
    float clip;
    std::vector<char> counted;
    std::vector<int> chosen;
    std::vector<char> isChosen;
    std::vector<State> states;
    std::vector<float> margins;
};
