/*
 * Tests the SDL window and audio against drivers chosen through environment variables. One test
 * queues SDL events by hand for an offscreen window, one opens audio with a working and an unknown
 * driver, and one starts an X server and lets a separate program move the pointer. In the window
 * tests RunFrame passes the waiting events to a DrawingApp, whose recorded pointers SawDrag then
 * searches. The variables have to be set before the runtime or device is created, because SDL
 * reads them when it starts up.
 */
#include "platform/native/NativeRuntime.h"
#include "platform/native/SdlAudioDevice.h"
#include "platform/services/SilentAudioDevice.h"
#include "tests/platform/DrawingApp.h"
#include "tests/platform/ScopedEnvironment.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace Orvane {
namespace {

// True once the recorded events hold a press, a later move and a release after that, in this
// order. A move before the press, such as the pointer arriving over the window, does not count.
bool SawDrag(const DrawingApp& app) {
    bool press = false, move = false;
    for (const PointerEvent& e : app.pointers) {
        press = press || e.type == PointerEvent::Type::Press;
        move = move || (press && e.type == PointerEvent::Type::Move);
        if (move && e.type == PointerEvent::Type::Release) return true;
    }
    return false;
}

// The X11 and GL libraries SDL loads keep allocations that SDL cannot free
// (and unloads the libraries, so they cannot be suppressed by name): the
// leak check ignores what is allocated while a window test runs.
struct IgnoreWindowSystemLeaks {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler disabler;
#endif
};

// SDL_PushEvent copies the event into the queue and returns 1, or 0 when a filter dropped it.
// ASSERT leaves only this helper, so the calling test goes on after a failure.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

TEST(NativeWindowTest, OffscreenWindowTakesAMouseDragAndTheBackKey) {
    [[maybe_unused]] IgnoreWindowSystemLeaks ignore;
    ScopedEnvironment video("SDL_VIDEODRIVER", "offscreen");
    ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    NativeRuntime runtime({320, 240, false, "Orvane test", ORVANE_RESOURCE_DIR});
    ASSERT_TRUE(runtime.Ok()) << runtime.Error();
    int draws = 0;
    DrawingApp app([&](Canvas& canvas) {
        ++draws;
        canvas.Clear({1, 1, 1, 1});
        canvas.DrawText("Orvane", {10, 40}, {});
    });
    ASSERT_TRUE(runtime.RunFrame(app, 1.0f / 60));
    EXPECT_EQ(app.size_, Vector2(320, 240));

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL_Event is a union whose members all begin with the type, so this assignment overwrites
    // e.type and the list has to repeat it. The last two values are x and y.
    e.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 20, 30};
    Push(e);
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 120;
    e.motion.y = 90;
    Push(e);
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button = {SDL_MOUSEBUTTONUP, 0, 0, 0, SDL_BUTTON_LEFT, SDL_RELEASED, 1, 0, 140, 100};
    Push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    Push(e);
    // One frame takes in all four queued events: three for the pointer, and Escape, which arrives
    // as Back.
    ASSERT_TRUE(runtime.RunFrame(app, 1.0f / 60));
    EXPECT_TRUE(SawDrag(app));
    ASSERT_EQ(app.pointers.size(), 3u);
    EXPECT_EQ(app.pointers[1].position, Vector2(120, 90));
    ASSERT_EQ(app.keys.size(), 1u);
    EXPECT_EQ(app.keys[0].key, KeyEvent::Key::Back);
    EXPECT_EQ(draws, 2);
    EXPECT_NEAR(app.elapsed, 2.0 / 60, 1e-6);

    e = {};
    e.type = SDL_QUIT;
    Push(e);
    EXPECT_FALSE(runtime.RunFrame(app, 1.0f / 60)) << "closing the window ends the loop";
}

TEST(NativeWindowTest, AudioPlaysOnTheDummyDriverAndFallsBackToSilence) {
    {
        // The inner block ends the first audio setting before the second one is made.
        ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
        auto device = SdlAudioDevice::Open(ORVANE_RESOURCE_DIR);
        ASSERT_EQ(dynamic_cast<SilentAudioDevice*>(device.get()), nullptr) << "the dummy driver opens";
        auto channel = device->CreateChannel();
        channel->SetClip("music_home");
        channel->SetLoop(true);
        channel->SetVolume(0.5f);
        // Mute silences the channel but does not stop it, so IsPlaying still has to be true below.
        channel->SetMute(true);
        channel->Play();
        EXPECT_TRUE(channel->IsPlaying());
        channel->PlayOneShot("button_click", 1.0f);
        // A clip that does not exist must not bring the test down; nothing else is checked here.
        channel->PlayOneShot("no_such_clip", 1.0f);
        channel->Stop();
        EXPECT_FALSE(channel->IsPlaying());
    }
    // With an unknown driver, Open still returns a device, but a silent one.
    ScopedEnvironment audio("SDL_AUDIODRIVER", "no-such-driver");
    auto device = SdlAudioDevice::Open(ORVANE_RESOURCE_DIR);
    EXPECT_NE(dynamic_cast<SilentAudioDevice*>(device.get()), nullptr);
    auto channel = device->CreateChannel();
    channel->SetClip("music_home");
    channel->Play();
    EXPECT_TRUE(channel->IsPlaying()) << "a silent channel still keeps its state";
}

// A real X server (Xvfb) and a real pointer (xdotool): the window must see
// the drag the X server delivers. Skipped where either program is missing.
class XvfbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists("/usr/bin/Xvfb") || !std::filesystem::exists("/usr/bin/xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // args keeps a pointer into this string, so it has to live until the spawn. With
        // -displayfd, Xvfb picks a free display itself and writes its number and a newline to this
        // descriptor, which the child inherits.
        const std::string fd = std::to_string(fds[1]);
        std::vector<const char*> args{"Xvfb",       "-displayfd", fd.c_str(), "-screen", "0",
                                      "640x480x24", "-nolisten",  "tcp",      nullptr};
        ASSERT_EQ(posix_spawn(&server_, "/usr/bin/Xvfb", nullptr, nullptr, const_cast<char**>(args.data()),
                              environ),
                  0);
        // The parent must drop its own write end before reading. Otherwise the pipe would never
        // report its end, and the loop below would hang if Xvfb quit without writing.
        close(fds[1]);
        std::string display;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') display += c;
        close(fds[0]);
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        display_ = ":" + display;
    }
    void TearDown() override {
        // TearDown also runs after a skip or a failed SetUp, when server_ may still be 0, and kill
        // with pid 0 would signal the test's own process group. The wait reaps the server so that
        // it does not stay behind as a zombie.
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

    pid_t server_ = 0;
    std::string display_;
};

TEST_F(XvfbFixture, WindowUnderXvfbRespondsToAMouseDrag) {
    [[maybe_unused]] IgnoreWindowSystemLeaks ignore;
    ScopedEnvironment video("SDL_VIDEODRIVER", "x11");
    ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    ScopedEnvironment display("DISPLAY", display_.c_str());
    NativeRuntime runtime({640, 480, false, "Orvane Xvfb test", ORVANE_RESOURCE_DIR});
    ASSERT_TRUE(runtime.Ok()) << runtime.Error();
    DrawingApp app([](Canvas& canvas) { canvas.Clear({0.9f, 0.95f, 1, 1}); });
    for (int i = 0; i < 10; ++i) runtime.RunFrame(app, 1.0f / 60);

    // xdotool finds the window by its title, so the name has to match the one given to the
    // runtime. %1 stands for the window found, and the positions are relative to it: press at
    // (100, 100), on through (200, 150), release at (300, 200).
    std::vector<const char*> args{"xdotool",     "search",    "--sync",    "--name",    "Orvane Xvfb test",
                                  "windowfocus", "--sync",    "mousemove", "--window",  "%1",
                                  "100",         "100",       "mousedown", "1",         "sleep",
                                  "0.1",         "mousemove", "--window",  "%1",        "200",
                                  "150",         "sleep",     "0.1",       "mousemove", "--window",
                                  "%1",          "300",       "200",       "mouseup",   "1",
                                  nullptr};
    pid_t pointer = 0;
    ASSERT_EQ(
        posix_spawn(&pointer, "/usr/bin/xdotool", nullptr, nullptr, const_cast<char**>(args.data()), environ),
        0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // xdotool runs alongside this loop, which has to keep running frames for the window to receive
    // anything. It ends with the full drag or after 10 seconds, so a lost event fails the test
    // instead of hanging it.
    while (!SawDrag(app) && std::chrono::steady_clock::now() < deadline) {
        runtime.RunFrame(app, 1.0f / 60);
        SDL_Delay(5);
    }
    int status = 0;
    waitpid(pointer, &status, 0);
    ASSERT_TRUE(SawDrag(app)) << "no press, move and release arrived (xdotool status " << status << ")";
    EXPECT_EQ(app.pointers.front().position, Vector2(100, 100));
    EXPECT_EQ(app.pointers.back().position, Vector2(300, 200));
}

}  // namespace
}  // namespace Orvane
