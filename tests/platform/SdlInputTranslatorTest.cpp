/*
 * Feeds hand-made SDL events to the translator and checks the pointer and key events that come
 * out. Small builders fill in the SDL structures, and PointerOf picks the pointer event out of the
 * result, or nothing when the input was ignored or was a key. The translator remembers which
 * button or fingers are down, so the order of the calls within a test is part of what is tested: a
 * move or release counts only after its press. No window or SDL start-up is involved.
 */
#include "platform/native/SdlInputTranslator.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    // SDL_Event is a union whose members all begin with the type, so setting it here also sets it
    // for the button fields filled in next.
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, unlike the pixels of the mouse
// builders.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyPress(SDL_Keycode code, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

// Answers a copy, because the event passed in is usually a temporary that is gone after the
// calling statement; a pointer into it would dangle.
std::optional<PointerEvent> PointerOf(const SdlInputTranslator::Event& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) return *pointer;
    return std::nullopt;
}

TEST(SdlInputTranslatorTest, MouseDragIsPointerZeroAndMovesOnlyWhileHeld) {
    SdlInputTranslator input;
    // No button is down yet. The same kind of motion gives a Move after the press below, and
    // nothing again after the release.
    EXPECT_FALSE(PointerOf(input.Translate(MouseMotion(5, 5)))) << "hovering is no drag";
    auto press = PointerOf(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)));
    auto move = PointerOf(input.Translate(MouseMotion(30, 40)));
    auto release = PointerOf(input.Translate(MouseButton(SDL_MOUSEBUTTONUP, 50, 60)));
    ASSERT_TRUE(press && move && release);
    EXPECT_EQ(press->type, PointerEvent::Type::Press);
    EXPECT_EQ(move->type, PointerEvent::Type::Move);
    EXPECT_EQ(release->type, PointerEvent::Type::Release);
    EXPECT_EQ(press->pointerId, 0);
    EXPECT_EQ(move->position, Vector2(30, 40));
    EXPECT_EQ(release->position, Vector2(50, 60));
    EXPECT_FALSE(PointerOf(input.Translate(MouseMotion(70, 70))));
    EXPECT_FALSE(PointerOf(input.Translate(MouseButton(SDL_MOUSEBUTTONUP, 1, 1))))
        << "no release without press";
    // A right-button press gives no pointer event.
    EXPECT_FALSE(PointerOf(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT))));
}

TEST(SdlInputTranslatorTest, TouchArrivesOnceAsFingersWithTheirOwnIds) {
    SdlInputTranslator input;
    // Needed to turn fractions into pixels: 0.5 x 800 = 400 and 0.5 x 600 = 300 for the first
    // finger.
    input.SetWindowSize({800, 600});
    // SDL's mouse copies of the touch are dropped.
    EXPECT_FALSE(PointerOf(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_TOUCH_MOUSEID))));
    EXPECT_FALSE(PointerOf(input.Translate(MouseMotion(410, 300, SDL_TOUCH_MOUSEID))));
    auto first = PointerOf(input.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f)));
    // The second finger lands while the first is still down, and the events then alternate. Each
    // has to keep the id it got at its press, so lifting 99 must not disturb 77.
    auto second = PointerOf(input.Translate(Finger(SDL_FINGERDOWN, 99, 0.25f, 0.0f)));
    auto moved = PointerOf(input.Translate(Finger(SDL_FINGERMOTION, 77, 1.0f, 1.0f)));
    auto lifted = PointerOf(input.Translate(Finger(SDL_FINGERUP, 99, 0.25f, 0.1f)));
    ASSERT_TRUE(first && second && moved && lifted);
    EXPECT_EQ(first->position, Vector2(400, 300));
    EXPECT_EQ(second->position, Vector2(200, 0));
    EXPECT_NE(first->pointerId, second->pointerId);
    EXPECT_NE(first->pointerId, 0) << "0 is the mouse";
    EXPECT_EQ(moved->pointerId, first->pointerId);
    EXPECT_EQ(moved->position, Vector2(800, 600));
    EXPECT_EQ(lifted->pointerId, second->pointerId);
    EXPECT_EQ(lifted->type, PointerEvent::Type::Release);
    EXPECT_FALSE(PointerOf(input.Translate(Finger(SDL_FINGERMOTION, 99, 0.3f, 0.3f))))
        << "lifted finger is gone";
}

TEST(SdlInputTranslatorTest, EscapeAndAndroidBackAreTheBackKey) {
    struct Case {
        SDL_Keycode code;
        Uint32 type;
        Uint8 repeat;
        // Whether a key event comes out at all. When false, the two fields after it are not looked
        // at.
        bool expected;
        KeyEvent::Key key;
        bool pressed;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, SDL_KEYDOWN, 0, true, KeyEvent::Key::Back, true},
        {SDLK_AC_BACK, SDL_KEYDOWN, 0, true, KeyEvent::Key::Back, true},
        {SDLK_ESCAPE, SDL_KEYUP, 0, true, KeyEvent::Key::Back, false},
        {SDLK_a, SDL_KEYDOWN, 0, true, KeyEvent::Key::Other, true},
        {SDLK_ESCAPE, SDL_KEYDOWN, 1, false, KeyEvent::Key::Back, true},  // auto-repeat
    };
    for (const Case& c : cases) {
        // A new translator for each case, so no key state carries over from the one before.
        SdlInputTranslator input;
        // Kept in a variable because get_if answers a pointer into it.
        const auto translated = input.Translate(KeyPress(c.code, c.type, c.repeat));
        const auto* key = std::get_if<KeyEvent>(&translated);
        ASSERT_EQ(key != nullptr, c.expected) << c.code;
        // The assertion above has already compared this with the case, so a null key here is the
        // expected outcome, as for the auto-repeat row.
        if (!key) continue;
        EXPECT_EQ(key->key, c.key);
        EXPECT_EQ(key->pressed, c.pressed);
    }
}

}  // namespace
}  // namespace Orvane
