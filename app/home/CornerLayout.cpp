/*
 * Places the floating buttons and the pet anew on each late update, from the canvas width, the
 * column count and whether the gift is active. Docked picks one of two arrangements, LateUpdate
 * computes the centres, and Place writes them. Nothing is kept between frames, so a turned screen
 * or a switched-off gift shows at the next update.
 */
#include "app/home/CornerLayout.h"

#include "app/Theme.h"
#include "app/dialogs/PetFigure.h"
#include "app/home/HomeRewards.h"
#include "app/home/HomeTemplates.h"

namespace Orvane {
namespace {

constexpr float BUTTON = HomeRewards::GIFT_BUTTON;
constexpr float PET_HEIGHT = CornerLayout::PET_WIDTH * PetFigure::CANVAS.y / PetFigure::CANVAS.x;

void Place(Node* node, Vector2 anchor, Vector2 at) {
    if (!node) return;
    node->anchorMin = node->anchorMax = anchor;
    node->anchoredPosition = at;
}

}  // namespace

// The buttons, and the video's time badge that hangs half below its button.
float CornerLayout::StripHeight() {
    return BUTTON + HomeRewards::TIME_BADGE_HEIGHT / 2.0f + 2.0f * Theme::SPACING;
}

// False without a column or with several; otherwise half the width left over by one column must be
// less than a button plus a margin.
bool CornerLayout::Docked() const {
    if (!column || column->Columns() > 1) return false;
    const float beside = (GetNode().Size().x - HomeTemplates::COLUMN_WIDTH) / 2.0f;
    return beside < BUTTON + Theme::MARGIN;
}

void CornerLayout::LateUpdate(float) {
    const bool docked = Docked();
    if (strip) strip->SetActive(docked);
    const Vector2 right{1.0f, 0.0f}, left{0.0f, 0.0f};
    const float giftX = -Theme::MARGIN - BUTTON / 2.0f;
    // A grown-up may switch the gift off: the video button then takes its corner.
    const bool giftShown = gift && gift->ActiveSelf();
    if (docked) {
        // The half badge below the button counts here: SPACING + 20 + 56 puts the badge's lower
        // edge one SPACING above the screen's bottom.
        const float y = Theme::SPACING + HomeRewards::TIME_BADGE_HEIGHT / 2.0f + BUTTON / 2.0f;
        Place(gift.Get(), right, {giftX, y});
        Place(video.Get(), right, {giftShown ? giftX - BUTTON - Theme::MARGIN : giftX, y});
        Place(pet.Get(), left, {Theme::MARGIN + PET_WIDTH / 2.0f, StripHeight() / 2.0f});
        return;
    }
    const float giftY = Theme::MARGIN + BUTTON / 2.0f;
    // Centres 152 apart leave a gap of 40 between the buttons, and the video's badge hangs 20 into
    // it.
    const float videoY = giftShown ? giftY + BUTTON + HomeRewards::TIME_BADGE_HEIGHT : giftY;
    Place(gift.Get(), right, {giftX, giftY});
    Place(video.Get(), right, {giftX, videoY});
    Place(pet.Get(), right, {giftX, videoY + BUTTON / 2.0f + Theme::SPACING + PET_HEIGHT / 2.0f});
}

}  // namespace Orvane
