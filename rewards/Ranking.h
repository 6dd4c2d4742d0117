#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Text.h"

#include <array>
#include <vector>

namespace Orvane {

// The learner's rank title, earned by the total score: shows the title and
// enlarges the current rank's badge in a row of badges. Worked out once, when
// the component starts.
class Ranking : public Cloneable<Ranking> {
public:
    static constexpr std::array<int, 5> RankScores{0, 20000, 50000, 100000, 150000};
    static constexpr std::array<const char*, 5> RankTitle{"BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND"};
    static constexpr float CURRENT_BADGE_SCALE = 1.5f;

    // Scene data: one badge per rank, in rank order, and the title label.
    std::vector<Ref<Node>> rankings;
    Ref<Text> rankTitleTxt;

    // The highest rank whose lowest score the total reaches; any lower total is rank 0.
    static int RankIndex(int totalScore);
    void UpdateRank();

    void RemapReferences(const CloneMap& map) override;

protected:
    void Start() override { UpdateRank(); }
};

}  // namespace Orvane
