#include "app/lesson/LessonArrangement.h"

#include "app/Theme.h"
#include "app/lesson/LessonHud.h"

#include <algorithm>

namespace Orvane {
namespace {

constexpr float DOTS_HEIGHT = 40.0f;
constexpr float PAD_SHARE = 0.34f;         // of the width, held sideways
constexpr float UPRIGHT_PAD_SHARE = 0.3f;  // of the height left, held upright
constexpr float UPRIGHT_BUTTON_WIDTH = 480.0f;
constexpr float PRAISE_HEIGHT = 0.22f;  // of the board, from its top

// Fixed anchors at the top-left corner of the parent; `top` counts down from the top edge.
void PlaceTopLeft(Node& node, float left, float top, float width, float height) {
    node.anchorMin = node.anchorMax = node.pivot = {0.0f, 1.0f};
    node.anchoredPosition = {left, -top};
    node.sizeDelta = {width, height};
}

}  // namespace

void LessonArrangement::Arrange() {
    const Vector2 size = GetNode().Size();
    const float margin = Theme::MARGIN;
    const float inner = size.x - 2.0f * margin;
    const bool sideways = size.x >= size.y;
    float top = margin;
    if (topBar) PlaceTopLeft(*topBar, margin, top, inner, LessonHud::TOP_BAR_HEIGHT);
    // Between the pause button and the heart, less the dots where they share the bar.
    const float dotsWidth = sideways ? inner * 0.5f - Theme::ICON_BUTTON - Theme::SPACING : 0.0f;
    if (scoreBar)
        scoreBar->sizeDelta.x = std::clamp(
            inner - dotsWidth - LessonHud::SCORE_BAR_START - Theme::ICON_BUTTON - Theme::SPACING * 2.0f,
            LessonHud::SCORE_BAR_MIN, LessonHud::SCORE_BAR_MAX);
    top += LessonHud::TOP_BAR_HEIGHT + Theme::SPACING;
    if (dots) {
        // Held sideways the dots sit in the top bar, between the score and the heart.
        if (sideways)
            PlaceTopLeft(*dots, size.x * 0.5f, margin + (LessonHud::TOP_BAR_HEIGHT - DOTS_HEIGHT) * 0.5f,
                         dotsWidth, DOTS_HEIGHT);
        else {
            PlaceTopLeft(*dots, margin, top, inner, DOTS_HEIGHT);
            top += DOTS_HEIGHT + Theme::SPACING;
        }
    }
    if (timer) PlaceTopLeft(*timer, margin, top, inner, LessonHud::TIMER_HEIGHT);
    top += LessonHud::TIMER_HEIGHT + Theme::SPACING * 1.5f;
    const float height = size.y - top - margin;
    if (sideways)
        Sideways(size.x, top, height);
    else
        Upright(size.x, top, height);
    if (praise && board) {
        const Vector2 boardSize = board->sizeDelta;
        PlaceTopLeft(*praise, board->anchoredPosition.x + boardSize.x * 0.5f,
                     -board->anchoredPosition.y + boardSize.y * PRAISE_HEIGHT, 0.0f, 0.0f);
    }
}

void LessonArrangement::Sideways(float width, float top, float height) {
    const float margin = Theme::MARGIN;
    const float padWidth = std::max(Theme::BUTTON_MIN_WIDTH + 120.0f, (width - 2.0f * margin) * PAD_SHARE);
    const float boardWidth = width - 2.0f * margin - padWidth - Theme::SPACING * 1.5f;
    const float padLeft = margin + boardWidth + Theme::SPACING * 1.5f;
    const float buttonHeight = Theme::BUTTON_HEIGHT + Theme::SHADOW_OFFSET;
    if (board) PlaceTopLeft(*board, margin, top, boardWidth, height);
    if (pad) PlaceTopLeft(*pad, padLeft, top, padWidth, height - buttonHeight - Theme::SPACING * 1.5f);
    if (check) PlaceTopLeft(*check, padLeft, top + height - buttonHeight, padWidth, Theme::BUTTON_HEIGHT);
}

void LessonArrangement::Upright(float width, float top, float height) {
    const float margin = Theme::MARGIN;
    const float inner = width - 2.0f * margin;
    const float buttonHeight = Theme::BUTTON_HEIGHT + Theme::SHADOW_OFFSET;
    const float rest = height - buttonHeight - Theme::SPACING * 3.0f;
    const float padHeight = rest * UPRIGHT_PAD_SHARE;
    const float boardHeight = rest - padHeight;
    if (board) PlaceTopLeft(*board, margin, top, inner, boardHeight);
    if (pad) PlaceTopLeft(*pad, margin, top + boardHeight + Theme::SPACING * 1.5f, inner, padHeight);
    const float buttonWidth = std::min(inner, UPRIGHT_BUTTON_WIDTH);
    if (check)
        PlaceTopLeft(*check, (width - buttonWidth) * 0.5f, top + height - buttonHeight, buttonWidth,
                     Theme::BUTTON_HEIGHT);
}

}  // namespace Orvane
