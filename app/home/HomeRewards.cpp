/*
 * Builds the gift button, the video button and the rank card, and wires their nodes into the
 * reward components and the home controller. Both buttons come from CornerButton, which returns
 * the inner face; the reward component goes on the face's parent, the node that is placed on the
 * screen. The rank card goes into the map's column instead, and shares its labels out between
 * Ranking and the controller.
 */
#include "app/home/HomeRewards.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/home/HomeTemplates.h"
#include "platform/scene/Animator.h"
#include "platform/widgets/ColumnFlowLayout.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/DailyGift.h"
#include "rewards/Ranking.h"
#include "rewards/RewardedVideoButton.h"
#include "rewards/RewardedVideoCallBack.h"
#include "screens/HomeController.h"
#include "shell/BadgeLabel.h"

#include <string>

namespace Orvane {
namespace {

constexpr float BADGE = 44.0f;
constexpr float RANK_CARD_HEIGHT = 132.0f;
constexpr float TIME_BADGE_WIDTH = 120.0f;  // "1:01:40" with room to spare

// A round button of GIFT_BUTTON at the screen's lower right, `above` units up
// from the margin; returns its face.
Node& CornerButton(Node& canvas, std::string name, std::string picture, float above) {
    constexpr float SIZE = HomeRewards::GIFT_BUTTON;
    Node& face = Widgets::IconButton(canvas, std::move(name), std::move(picture), Theme::SURFACE);
    // Size and place belong to the outer node, while the rounding has to be set on the face and
    // again on the shadow, or the two outlines would differ.
    Node& corner = *face.Parent();
    corner.sizeDelta = {SIZE, SIZE};
    corner.anchorMin = corner.anchorMax = {1.0f, 0.0f};
    // The position is that of the button's centre. The gift, with 0 above, stands 56 over the
    // margin; the video, with 112 + 40 = 152 above, stands 208 over it.
    corner.anchoredPosition = {-Theme::MARGIN - SIZE / 2.0f, Theme::MARGIN + above + SIZE / 2.0f};
    face.GetComponent<Image>()->cornerRadius = SIZE / 2.0f;
    if (Node* shadow = corner.Find("Shadow")) shadow->GetComponent<Image>()->cornerRadius = SIZE / 2.0f;
    // A button waiting for its time is greyed.
    face.GetComponent<Button>()->disabledColor = {1.0f, 1.0f, 1.0f, 0.55f};
    return face;
}

// A slow bounce with a little tilt, looped while the gift waits; still otherwise.
void AddWaitingBounce(Node& button, DailyGift& gift) {
    Animator& animator = button.AddComponent<Animator>();
    // A clip of no duration at scale 1: leaving the bounce halfway puts the button back to its
    // full size at once.
    animator.AddState("Idle", AnimatorClip().Scale({1.0f, 1.0f}, {1.0f, 1.0f}, 0.0f));
    AnimatorClip waiting;
    // The growth takes 0.35 and the return starts there and lasts 0.45, so the move is over at
    // 0.80. The empty step at 1.6 lengthens the loop, which leaves 0.80 of rest.
    waiting.Scale({1.0f, 1.0f}, {1.14f, 1.14f}, 0.35f, Ease::OutQuad)
        .Scale({1.14f, 1.14f}, {1.0f, 1.0f}, 0.45f, Ease::OutBack, {}, 0.35f)
        .Scale({1.0f, 1.0f}, {1.0f, 1.0f}, 0.0f, Ease::Linear, {}, 1.6f);  // a rest between bounces
    waiting.loop = true;
    animator.AddState("Waiting", waiting);
    animator.AddTrigger(DailyGift::SHOW_TRIGGER, "", "Waiting");
    animator.AddTrigger(DailyGift::HIDE_TRIGGER, "", "Idle");
    gift.animator = animator;
}

}  // namespace

void HomeRewards::AddGiftButton(Node& canvas, HomeController& controller) {
    // A taken gift leaves the button greyed until tomorrow.
    Node& face = CornerButton(canvas, "GiftButton", "gift", 0.0f);
    Node& corner = *face.Parent();
    DailyGift& gift = corner.AddComponent<DailyGift>();
    gift.button = *face.GetComponent<Button>();
    // The bounce runs on the outer node, so the face and its shadow scale together.
    AddWaitingBounce(corner, gift);
    controller.dailyGift = corner;
}

// Above the gift, far enough for the time badge that hangs over its lower edge.
void HomeRewards::AddVideoButton(Node& canvas) {
    canvas.CreateChild("RewardedVideoCallBack").AddComponent<RewardedVideoCallBack>();
    Node& face = CornerButton(canvas, "VideoButton", "video_ruby", GIFT_BUTTON + TIME_BADGE_HEIGHT);
    Node& corner = *face.Parent();
    RewardedVideoButton& video = corner.AddComponent<RewardedVideoButton>();
    video.button = *face.GetComponent<Button>();

    Node& badge = corner.CreateChild("VideoTimeBadge");
    badge.sizeDelta = {TIME_BADGE_WIDTH, TIME_BADGE_HEIGHT};
    // Centred on the button's lower edge, the badge of 40 hangs 20 below it. CornerLayout counts
    // on that half in its strip height and in the docked position.
    badge.anchorMin = badge.anchorMax = {0.5f, 0.0f};
    Image& pill = badge.AddComponent<Image>();
    pill.color = Theme::INK;
    pill.cornerRadius = TIME_BADGE_HEIGHT / 2.0f;
    pill.raycastTarget = false;
    Node& time = Widgets::Stretch(
        Widgets::Label(badge, "VideoTime", "", Theme::CAPTION_SIZE, Theme::ON_PRIMARY, true));
    video.timeTxt = *time.GetComponent<Text>();
    BadgeLabel& shown = corner.AddComponent<BadgeLabel>();
    shown.badge = badge;
    // The same Text serves the video button and the badge's component, so both must be given this
    // one label.
    shown.label = video.timeTxt;
}

void HomeRewards::AddRankCard(Node& map, HomeController& controller) {
    Node& card = map.CreateChild("RankCard");
    card.sizeDelta = {HomeTemplates::COLUMN_WIDTH, RANK_CARD_HEIGHT};
    Image& face = card.AddComponent<Image>();
    face.color = Theme::SURFACE;
    face.cornerRadius = Theme::PANEL_RADIUS;
    face.raycastTarget = false;
    Ranking& ranking = card.AddComponent<Ranking>();

    // Across all the map's columns on a wide screen: the title keeps to the left edge, the badges to the
    // right.
    card.AddComponent<SpanAllColumns>();
    // This is the centre of a label 240 wide, so the text begins exactly one margin from the
    // card's left edge. Changing the label width means changing the 120 as well.
    const float left = Theme::MARGIN + 120.0f;
    Node& title = Widgets::Label(card, "RankTitle", "", Theme::BODY_SIZE, Theme::INK, true, TextAlign::Left);
    title.sizeDelta = {240.0f, Theme::BODY_SIZE * 1.4f};
    title.anchorMin = title.anchorMax = {0.0f, 0.5f};
    title.anchoredPosition = {left, 26.0f};
    ranking.rankTitleTxt = *title.GetComponent<Text>();
    Node& score =
        Widgets::Label(card, "TotalScore", "", Theme::CAPTION_SIZE, Theme::INK_SOFT, false, TextAlign::Left);
    score.sizeDelta = {240.0f, Theme::CAPTION_SIZE * 1.4f};
    score.anchorMin = score.anchorMax = {0.0f, 0.5f};
    score.anchoredPosition = {left, -18.0f};
    controller.scoreText = *score.GetComponent<Text>();

    Node& badges = card.CreateChild("RankBadges");
    // Room for five badges: 5 * 44 = 220, plus five spacings, one more than the gaps between them
    // need. The loop below makes one badge for each entry of RankTitle, so a longer list needs a
    // wider row.
    badges.sizeDelta = {BADGE * 5 + Theme::SPACING * 5, RANK_CARD_HEIGHT};
    badges.anchorMin = badges.anchorMax = {1.0f, 0.5f};
    // Half the row's width is added to the margin because the position is the row's centre; its
    // right edge then lies one margin inside the card.
    badges.anchoredPosition = {-Theme::MARGIN - badges.sizeDelta.x / 2.0f, 0.0f};
    HorizontalLayoutGroup& row = badges.AddComponent<HorizontalLayoutGroup>();
    row.spacing = Theme::SPACING;
    row.childAlignment = TextAnchor::MiddleCenter;
    for (int rank = 0; rank < static_cast<int>(Ranking::RankTitle.size()); ++rank) {
        Node& badge = badges.CreateChild("Rank_" + std::to_string(rank));
        badge.sizeDelta = {BADGE, BADGE};
        Image& image = badge.AddComponent<Image>();
        image.picture = "rank_" + std::to_string(rank);
        image.raycastTarget = false;
        // Badges are appended in rank order, so an index into rankings is the same number as in
        // the node's name and its picture.
        ranking.rankings.emplace_back(badge);
    }
}

}  // namespace Orvane
