/*
 * Checks that a total score yields the right rank title and enlarges only the matching one of five
 * badges. Each case stores its score, builds a Ranking on bare nodes, calls UpdateRank and
 * compares the result with the expected title and with RankIndex.
 */
#include "course/Utils.h"
#include "rewards/Ranking.h"
#include "tests/course/PrefsTestServices.h"

namespace Orvane {
namespace {

struct RankCase {
    int totalScore;
    const char* title;
};

class RankingTest : public PrefsTestServices, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RankingTest, TitleAndEnlargedBadgeFollowTheTotalScore) {
    // AddScore adds to the stored total, so the case's score is the total only if the test starts
    // from zero.
    Utils::AddScore(GetParam().totalScore);
    Node screen("Ranking");
    Ranking& ranking = screen.AddComponent<Ranking>();
    for (int i = 0; i < 5; ++i)
        ranking.rankings.emplace_back(screen.CreateChild("Badge" + std::to_string(i)));
    ranking.rankTitleTxt = screen.CreateChild("Title").AddComponent<Text>();

    ranking.UpdateRank();

    EXPECT_EQ(ranking.rankTitleTxt->text, GetParam().title);
    const int rank = Ranking::RankIndex(GetParam().totalScore);
    EXPECT_STREQ(Ranking::RankTitle[rank], GetParam().title);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(ranking.rankings[i]->localScale.x, i == rank ? 1.5f : 1.0f) << "badge " << i;
}

// Limits are tried from below and from above: 19999 is still BRONZE and 20000 is SILVER. A
// negative total stays in the lowest rank.
INSTANTIATE_TEST_SUITE_P(Boundaries, RankingTest,
                         ::testing::Values(RankCase{-50, "BRONZE"}, RankCase{0, "BRONZE"},
                                           RankCase{19999, "BRONZE"}, RankCase{20000, "SILVER"},
                                           RankCase{49999, "SILVER"}, RankCase{50000, "GOLD"},
                                           RankCase{100000, "PLATINUM"}, RankCase{149999, "PLATINUM"},
                                           RankCase{150000, "DIAMOND"}, RankCase{1000000, "DIAMOND"}),
                         [](const auto& instance) {
                             // GoogleTest does not accept a minus sign in a case name, so -50
                             // becomes Minus50Points.
                             const int score = instance.param.totalScore;
                             return (score < 0 ? "Minus" + std::to_string(-score) : std::to_string(score)) +
                                    "Points";
                         });

}  // namespace
}  // namespace Orvane
