/*
 * Turns the learner's total score into a rank, then shows its title and enlarges its badge.
 */
#include "rewards/Ranking.h"

#include "course/Utils.h"
#include "platform/scene/CloneMap.h"

namespace Orvane {

// Climbs while the next threshold is reached, so RankScores must stay ascending: 19999 gives 0,
// 20000 gives 1.
int Ranking::RankIndex(int totalScore) {
    int rank = 0;
    while (rank + 1 < static_cast<int>(RankScores.size()) && totalScore >= RankScores[rank + 1]) ++rank;
    return rank;
}

void Ranking::UpdateRank() {
    const int rank = RankIndex(Utils::GetTotalScore());
    if (rankTitleTxt) rankTitleTxt->text = RankTitle[rank];
    for (std::size_t i = 0; i < rankings.size(); ++i) {
        if (!rankings[i]) continue;
        // The other badges return to normal size.
        const float scale = static_cast<int>(i) == rank ? CURRENT_BADGE_SCALE : 1.0f;
        rankings[i]->localScale = {scale, scale};
    }
}

void Ranking::RemapReferences(const CloneMap& map) {
    for (auto& badge : rankings) map.Remap(badge);
    map.Remap(rankTitleTxt);
}

}  // namespace Orvane
