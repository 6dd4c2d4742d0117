#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

namespace Orvane {

// The look of the app in one place (docs/art-direction.md explains the choices).
// Sizes are logical pixels on the reference screen.
struct Theme {
    static constexpr Vector2 REFERENCE_RESOLUTION{1280.0f, 800.0f};

    // Palette.
    static constexpr Color BACKGROUND = Color::FromRgb(0xFFF7E8);
    static constexpr Color BACKGROUND_ALT = Color::FromRgb(0xFFE8C2);
    static constexpr Color SURFACE = Color::FromRgb(0xFFFFFF);
    static constexpr Color INK = Color::FromRgb(0x2D3142);
    static constexpr Color INK_SOFT = Color::FromRgb(0x5C6378);
    static constexpr Color ON_PRIMARY = Color::FromRgb(0xFFFFFF);
    static constexpr Color PRIMARY = Color::FromRgb(0x3B5BDB);
    static constexpr Color PRIMARY_DARK = Color::FromRgb(0x2F4AB8);
    static constexpr Color ACCENT = Color::FromRgb(0xFF922B);
    static constexpr Color SUCCESS = Color::FromRgb(0x2F9E44);
    static constexpr Color SUCCESS_INK = Color::FromRgb(0x237032);
    static constexpr Color DANGER = Color::FromRgb(0xE03131);
    static constexpr Color STAR = Color::FromRgb(0xFCC419);
    static constexpr Color RUBY = Color::FromRgb(0xE64980);
    static constexpr Color BORDER = Color::FromRgb(0xC5CCD6);
    static constexpr Color DISABLED = Color::FromRgb(0xD5DBE3);
    static constexpr Color RIGHT_FILL = Color::FromRgb(0xEBFBEE);
    static constexpr Color WRONG_FILL = Color::FromRgb(0xFFF0F0);
    static constexpr Color FADER = Color::FromRgb(0x1F2A44);
    static constexpr Color TOAST = Color::FromRgb(0x2D3142, 0.94f);
    static constexpr Color SHADOW = Color::FromRgb(0x000000, 0.18f);

    // Type sizes.
    static constexpr float TITLE_SIZE = 56.0f;
    static constexpr float HEADING_SIZE = 40.0f;
    static constexpr float BUTTON_SIZE = 32.0f;
    static constexpr float BODY_SIZE = 28.0f;
    static constexpr float CAPTION_SIZE = 22.0f;
    static constexpr float DIGIT_SIZE = 64.0f;

    // Touch targets and shapes. Everything a finger can press is at least
    // TOUCH_MIN_CSS CSS pixels wide and high on every screen, a 390x844 phone
    // included (TouchTargetTest checks the tour on a phone and a tablet): the
    // screen canvas never scales below MIN_CANVAS_SCALE, and nothing pressable
    // is smaller than TOUCH_MIN reference units.
    static constexpr float TOUCH_MIN_CSS = 48.0f;
    static constexpr float MIN_CANVAS_SCALE = 2.0f / 3.0f;
    static constexpr float TOUCH_MIN = TOUCH_MIN_CSS / MIN_CANVAS_SCALE;
    // Every screen canvas is at least this many units wide (a 390-px phone's home screen has 567): the home
    // map's column and its header fit across it, so a narrower screen (a 320-px window) gets smaller units
    // rather than cut cards and buttons. The lesson needs fewer (LessonArrangement::MIN_WIDTH).
    static constexpr float MIN_CANVAS_WIDTH = 560.0f;
    static constexpr float BUTTON_HEIGHT = 80.0f;
    static constexpr float BUTTON_MIN_WIDTH = 240.0f;
    static constexpr float ICON_BUTTON = 72.0f;
    static constexpr float SHADOW_OFFSET = 6.0f;
    static constexpr float PANEL_RADIUS = 28.0f;
    static constexpr float BOX_RADIUS = 14.0f;
    static constexpr float SPACING = 16.0f;
    static constexpr float MARGIN = 32.0f;

    // Answer boxes.
    static constexpr float BOX_WIDTH = 88.0f;
    static constexpr float BOX_HEIGHT = 104.0f;
    static constexpr float BOX_BORDER = 3.0f;
    static constexpr float BOX_ACTIVE_BORDER = 4.0f;
    static constexpr float STROKE_WIDTH = 8.0f;
    static constexpr float STRIKE_WIDTH = 6.0f;
    static constexpr float RULE_WIDTH = 4.0f;  // the rules and lines of a written sum
};

static_assert(Theme::BUTTON_HEIGHT >= Theme::TOUCH_MIN && Theme::ICON_BUTTON >= Theme::TOUCH_MIN,
              "touch targets must stay finger-sized");

}  // namespace Orvane
