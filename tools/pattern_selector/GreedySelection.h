#pragma once

#include "ScoreTable.h"

#include <array>
#include <vector>

// Prototype selection for the two-pass classifier. The objective sums, over
// the validation drawings, the margin between the best right and the best
// wrong pattern among the five the first pass would keep, clipped at +-clip
// (a rejected drawing counts -clip). Forward steps add the candidate with the
// largest gain; refinement swaps a chosen pattern for a better candidate.
class GreedySelection {
public:
    GreedySelection(const ScoreTable& table, std::vector<int> candidateLabels, std::vector<int> drawingLabels,
                    float clip);

    void Add(int candidate);
    // One forward step; false when no candidate improves the objective.
    bool Grow();
    // One sweep over the chosen patterns; the number of swaps made.
    int Refine();

    const std::vector<int>& Chosen() const { return chosen; }
    double Objective() const;
    // Share of drawings whose margin is positive (what the classifier would read right).
    double Accuracy() const;

private:
    static constexpr int KEEP = 6;  // one more than the classifier's candidates, for removals
    static constexpr int CANDIDATES = 5;

    struct Top {
        std::array<int, KEEP> ids{};
        std::array<float, KEEP> scores{};
        int size = 0;
        void Insert(int id, float score, int capacity);
        void Remove(int id);
    };

    float Margin(const Top& top, size_t drawing) const;
    double Gain(int candidate, const std::vector<Top>& base, const std::vector<float>& baseMargins) const;
    int BestCandidate(const std::vector<Top>& base, const std::vector<float>& baseMargins, double& gain) const;
    void Rebuild();

    const ScoreTable& table;
    std::vector<int> candidateLabels;
    std::vector<int> drawingLabels;
    float clip;
    std::vector<int> chosen;
    std::vector<char> isChosen;
    std::vector<Top> tops;
    std::vector<float> margins;
};
