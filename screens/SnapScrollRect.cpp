/*
 * Keeps a scroll view resting on pages by holding a current index and a target position, which
 * Update glides towards while lerp is set. InitPoints has to run before a page is chosen, since it
 * fills the positions that SetPage, MoveToPage and NearestPage read. SetPage jumps at once, while
 * MoveToPage only sets the goal and leaves the travel to Update. Dragging clears lerp, and the end
 * of the drag picks a page and hands it to MoveToPage.
 */
#include "screens/SnapScrollRect.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Tween.h"
#include "shell/Sound.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Orvane {

void SnapScrollRect::Awake() {
    if (!scroll) scroll = Ref<ScrollView>(GetComponent<ScrollView>());
    if (screens != 0) InitPoints(screens);
}

// Spreads the pages evenly over 0 to 1: five pages give a step of 0.25 and points 0, 0.25, 0.5,
// 0.75 and 1. In a vertical view page 0 is therefore the bottom one.
void SnapScrollRect::InitPoints(int _screens) {
    screens = _screens;
    // No pages, no points; one page sits at 0.
    points.assign(static_cast<std::size_t>(std::max(screens, 0)), 0.0f);
    // A single page would divide by zero here, so it keeps the 0 assigned above.
    if (screens >= 2) {
        stepSize = 1.0f / static_cast<float>(screens - 1);
        for (int i = 0; i < screens; ++i)
            points[static_cast<std::size_t>(i)] = stepSize * static_cast<float>(i);
    }
    // Position 1 is the top of a vertical view, where its first page sits.
    index = Vertical() ? screens - 1 : 0;
}

int SnapScrollRect::ClampPage(int pageIndex) const {
    // The inner max keeps the upper bound at 0 when there are no pages, because std::clamp needs a
    // range that is not reversed.
    return std::clamp(pageIndex, 0, std::max(screens - 1, 0));
}

void SnapScrollRect::SetPage(int pageIndex) {
    index = ClampPage(pageIndex);
    target = points.empty() ? 0.0f : points[static_cast<std::size_t>(index)];
    // Ends a glide still under way, which would otherwise go on moving the view in Update.
    lerp = false;
    SetPosition(target);
    UpdateIndicator();
    if (onPageChanged) onPageChanged(index);
    if (scaleItem.enabled) ApplyScale(false);
}

// Listeners and indicators hear of the new page when the glide starts, not when it arrives, and
// also when the index stays the same.
void SnapScrollRect::MoveToPage(int pageIndex) {
    index = ClampPage(pageIndex);
    target = points.empty() ? 0.0f : points[static_cast<std::size_t>(index)];
    lerp = true;
    UpdateIndicator();
    if (onPageChanged) onPageChanged(index);
    if (scaleItem.enabled) ApplyScale(true);
}

void SnapScrollRect::NextPage() {
    MoveToPage(index + 1);
    if (Sound::instance) Sound::instance->PlayButton();
}

void SnapScrollRect::PreviousPage() {
    MoveToPage(index - 1);
    if (Sound::instance) Sound::instance->PlayButton();
}

void SnapScrollRect::UpdateIndicator() {
    for (std::size_t i = 0; i < indicators.size(); ++i)
        if (indicators[i])
            indicators[i]->picture = static_cast<int>(i) == index ? selectedIindicator : unselectedIndicator;
    if (tabName) tabName->text = tabNamePrefix + std::to_string(index + 1);
}

// Picks the closest point, the lower page on a tie, then lets a fast fling shift it by one. A
// positive velocity leads to lower positions: with points 0, 0.5 and 1, a release at 0.4 with
// velocity 1200 finds page 1 and steps down to page 0, while a slow release stays on page 1.
int SnapScrollRect::NearestPage(float f, float v) const {
    if (points.empty()) return index;
    int nearest = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (std::fabs(points[i] - f) < std::fabs(points[static_cast<std::size_t>(nearest)] - f))
            nearest = static_cast<int>(i);
    // A fling toward a page the view has not reached yet goes one further than it.
    if (std::fabs(v) >= FLING_SPEED && (points[static_cast<std::size_t>(nearest)] - f) * v > 0.0f)
        nearest += v > 0.0f ? -1 : 1;
    // Past the edge the step can leave the range: at -0.1 with velocity 1200, page 0 becomes -1
    // and is brought back to 0.
    return ClampPage(nearest);
}

void SnapScrollRect::HandleDragStart() {
    if (!scroll || !scroll->content) return;
    Node& content = *scroll->content;
    // A vertical view set up with no pages has index -1, and the content may hold fewer children
    // than there are pages, so both ends are checked.
    if (index >= 0 && index < static_cast<int>(content.Children().size()))
        ScaleItemTo(*content.Children()[static_cast<std::size_t>(index)], scaleItem.scaleNormal, true);
}

void SnapScrollRect::HandleDragMove() { lerp = false; }

void SnapScrollRect::HandleDragEnd() {
    if (!scroll || !MovesOnAnAxis()) {
        MoveToPage(index);
        return;
    }
    // Velocity and position are both taken before StopMovement, so the choice rests on the drag's
    // own motion.
    const float velocity = Vertical() ? scroll->velocity.y : scroll->velocity.x;
    // The glide replaces the scroll view's own coasting.
    const int page = NearestPage(Position(), velocity);
    scroll->StopMovement();
    MoveToPage(page);
}

void SnapScrollRect::Update(float deltaSeconds) {
    if (!lerp || !scroll) return;
    const float position = Position();
    // The share of the remaining way covered this frame. Elasticity 0.1, speed 10 and a frame of
    // 0.5 s give one half; the cap at 1 keeps a long frame from overshooting the target.
    const float step = std::min(1.0f, scroll->elasticity * static_cast<float>(speed) * deltaSeconds);
    const float next = position + (target - position) * step;
    SetPosition(next);
    // Moving by a share of the rest only creeps closer, so the last bit is set exactly and the
    // glide ends.
    if (std::fabs(next - target) < 1e-4f) {
        SetPosition(target);
        lerp = false;
    }
}

void SnapScrollRect::ApplyScale(bool animated) {
    if (!scroll || !scroll->content) return;
    const auto& items = scroll->content->Children();
    for (std::size_t i = 0; i < items.size(); ++i)
        ScaleItemTo(*items[i], static_cast<int>(i) == index ? scaleItem.scaleTo : scaleItem.scaleNormal,
                    animated);
}

void SnapScrollRect::ScaleItemTo(Node& item, float scale, bool animated) {
    if (animated)
        StartTween(Tween::Scale(item, {scale, scale}, scaleItem.time, Ease::OutQuad));
    else
        item.localScale = {scale, scale};
}

// A view that scrolls on both axes counts as horizontal.
bool SnapScrollRect::Vertical() const { return scroll && scroll->vertical && !scroll->horizontal; }

bool SnapScrollRect::MovesOnAnAxis() const { return scroll && (scroll->vertical || scroll->horizontal); }

float SnapScrollRect::Position() const {
    if (!scroll) return target;
    return Vertical() ? scroll->VerticalNormalizedPosition() : scroll->HorizontalNormalizedPosition();
}

void SnapScrollRect::SetPosition(float value) {
    if (!scroll || !MovesOnAnAxis()) return;
    if (Vertical())
        scroll->SetVerticalNormalizedPosition(value);
    else
        scroll->SetHorizontalNormalizedPosition(value);
}

void SnapScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(scroll);
    for (Ref<Image>& indicator : indicators) map.Remap(indicator);
    map.Remap(tabName);
}

void SnapScrollRect::Describe(nlohmann::json& state) const {
    state["screens"] = screens;
    state["index"] = index;
    state["lerp"] = lerp;
    state["target"] = target;
}

}  // namespace Orvane
