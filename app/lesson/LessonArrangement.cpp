#include "app/lesson/LessonArrangement.h"

#include "app/Theme.h"
#include "app/lesson/LessonHud.h"

#include <algorithm>

namespace Orvane {
namespace {

constexpr float DOTS_HEIGHT = 40.0f;
// The question card gets the room; the scratch pad what is left beside or under it.
constexpr float PAD_SHARE = 0.26f;          // of the width, held sideways
constexpr float UPRIGHT_PAD_SHARE = 0.16f;  // of the height left, held upright
constexpr float UPRIGHT_BUTTON_WIDTH = 480.0f;
constexpr float PRAISE_HEIGHT = 0.22f;  // of the board, from its top
// Held sideways on a screen lower than this, the bars share the pad's column (a rail beside the card).
constexpr float RAIL_BELOW_HEIGHT = 700.0f;
// The rail holds the top bar with its shortest score bar, and the time-up note.
constexpr float RAIL_WIDTH = 460.0f;
constexpr float RAIL_MIN_SCREEN_WIDTH = 2.0f * RAIL_WIDTH;

// Fixed anchors at the top-left corner of the parent; `top` counts down from the top edge.
void PlaceTopLeft(Node& node, float left, float top, float width, float height) {
    node.anchorMin = node.anchorMax = node.pivot = {0.0f, 1.0f};
    node.anchoredPosition = {left, -top};
    node.sizeDelta = {width, height};
}

}  // namespace

void LessonArrangement::Arrange() {
    const Vector2 size = GetNode().Size();
    const bool sideways = size.x >= size.y;
    if (sideways && size.y < RAIL_BELOW_HEIGHT && size.x >= RAIL_MIN_SCREEN_WIDTH)
        Rail(size);
    else if (sideways)
        Sideways(size);
    else
        Upright(size);
    if (praise && board) {
        const Vector2 boardSize = board->sizeDelta;
        PlaceTopLeft(*praise, board->anchoredPosition.x + boardSize.x * 0.5f,
                     -board->anchoredPosition.y + boardSize.y * PRAISE_HEIGHT, 0.0f, 0.0f);
    }
    if (consolation && pad)
        PlaceTopLeft(*consolation, pad->anchoredPosition.x + pad->sizeDelta.x * 0.5f,
                     -pad->anchoredPosition.y + pad->sizeDelta.y * 0.5f, 0.0f, 0.0f);
}

float LessonArrangement::Bars(float left, float top, float width, bool dotsInBar) {
    if (topBar) PlaceTopLeft(*topBar, left, top, width, LessonHud::TOP_BAR_HEIGHT);
    // Between the pause button and the heart, less the dots where they share the bar.
    const float dotsWidth = dotsInBar ? width * 0.5f - Theme::ICON_BUTTON - Theme::SPACING : 0.0f;
    if (scoreBar)
        scoreBar->sizeDelta.x = std::clamp(
            width - dotsWidth - LessonHud::SCORE_BAR_START - Theme::ICON_BUTTON - Theme::SPACING * 2.0f,
            LessonHud::SCORE_BAR_MIN, LessonHud::SCORE_BAR_MAX);
    const float barTop = top;
    top += LessonHud::TOP_BAR_HEIGHT + Theme::SPACING;
    if (dots) {
        if (dotsInBar)
            PlaceTopLeft(*dots, left + width * 0.5f,
                         barTop + (LessonHud::TOP_BAR_HEIGHT - DOTS_HEIGHT) * 0.5f, dotsWidth, DOTS_HEIGHT);
        else {
            PlaceTopLeft(*dots, left, top, width, DOTS_HEIGHT);
            top += DOTS_HEIGHT + Theme::SPACING;
        }
    }
    if (timer) PlaceTopLeft(*timer, left, top, width, LessonHud::TIMER_HEIGHT);
    if (timeUp) {
        const Vector2 note = timeUp->sizeDelta;
        PlaceTopLeft(*timeUp, left + (width - note.x) * 0.5f, top + (LessonHud::TIMER_HEIGHT - note.y) * 0.5f,
                     note.x, note.y);
    }
    return top + LessonHud::TIMER_HEIGHT + Theme::SPACING * 1.5f;
}

void LessonArrangement::Rail(Vector2 size) {
    // A phone held sideways is too low for bars above the card: they go into
    // the column beside it, with the pad and the buttons, and the card takes
    // the whole height, which the written methods need most.
    const float margin = Theme::SPACING;
    const float gap = Theme::SPACING * 1.5f;
    const float boardWidth = size.x - 2.0f * margin - RAIL_WIDTH - gap;
    const float left = margin + boardWidth + gap;
    const float buttonHeight = Theme::BUTTON_HEIGHT + Theme::SHADOW_OFFSET;
    if (board) PlaceTopLeft(*board, margin, margin, boardWidth, size.y - 2.0f * margin);
    const float top = Bars(left, margin, RAIL_WIDTH, false);
    const float buttonTop = size.y - margin - buttonHeight;
    if (pad) PlaceTopLeft(*pad, left, top, RAIL_WIDTH, std::max(0.0f, buttonTop - gap - top));
    ButtonRow(left, buttonTop, RAIL_WIDTH);
}

void LessonArrangement::Sideways(Vector2 size) {
    const float margin = Theme::MARGIN;
    const float width = size.x;
    const float top = Bars(margin, margin, width - 2.0f * margin, true);
    const float height = size.y - top - margin;
    const float padWidth = std::max(Theme::BUTTON_MIN_WIDTH + 120.0f, (width - 2.0f * margin) * PAD_SHARE);
    const float boardWidth = width - 2.0f * margin - padWidth - Theme::SPACING * 1.5f;
    const float padLeft = margin + boardWidth + Theme::SPACING * 1.5f;
    const float buttonHeight = Theme::BUTTON_HEIGHT + Theme::SHADOW_OFFSET;
    if (board) PlaceTopLeft(*board, margin, top, boardWidth, height);
    if (pad) PlaceTopLeft(*pad, padLeft, top, padWidth, height - buttonHeight - Theme::SPACING * 1.5f);
    ButtonRow(padLeft, top + height - buttonHeight, padWidth);
}

void LessonArrangement::ButtonRow(float left, float top, float width) {
    const float eraserWidth = erase ? Theme::ICON_BUTTON + Theme::SPACING : 0.0f;
    if (erase)
        PlaceTopLeft(*erase, left, top + (Theme::BUTTON_HEIGHT - Theme::ICON_BUTTON) * 0.5f,
                     Theme::ICON_BUTTON, Theme::ICON_BUTTON);
    if (check) PlaceTopLeft(*check, left + eraserWidth, top, width - eraserWidth, Theme::BUTTON_HEIGHT);
}

void LessonArrangement::Upright(Vector2 size) {
    // A narrow screen (a 320- or 360-px window: no more units across than the home map's least)
    // spends less on the margins, so a five-column sum keeps fingertip cells without scrolling sideways.
    const float margin = size.x <= Theme::MIN_CANVAS_WIDTH + 0.5f ? Theme::SPACING : Theme::MARGIN;
    const float width = size.x;
    const float inner = width - 2.0f * margin;
    const float top = Bars(margin, margin, inner, false);
    const float height = size.y - top - margin;
    const float buttonHeight = Theme::BUTTON_HEIGHT + Theme::SHADOW_OFFSET;
    const float rest = height - buttonHeight - Theme::SPACING * 3.0f;
    const float padHeight = rest * UPRIGHT_PAD_SHARE;
    const float boardHeight = rest - padHeight;
    if (board) PlaceTopLeft(*board, margin, top, inner, boardHeight);
    if (pad) PlaceTopLeft(*pad, margin, top + boardHeight + Theme::SPACING * 1.5f, inner, padHeight);
    const float buttonWidth = std::min(inner, UPRIGHT_BUTTON_WIDTH);
    ButtonRow((width - buttonWidth) * 0.5f, top + height - buttonHeight, buttonWidth);
}

}  // namespace Orvane
