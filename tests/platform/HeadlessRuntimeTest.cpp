/*
 * Tests running an app without a window, the silent audio device and the command line parser. The
 * runtime tests attach a DrawingApp to a HeadlessRuntime and read back frame counts, elapsed time,
 * pixels or a PNG. The audio test compares a device's record list with the calls made on two
 * channels. The parser test runs a table of argument lists, then looks closer at a few parsed
 * values.
 */
#include "platform/core/Log.h"
#include "platform/desktop/LaunchOptions.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/services/SilentAudioDevice.h"
#include "tests/platform/DrawingApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

TEST(HeadlessRuntimeTest, EveryFrameIsOneSixtiethOfASecond) {
    HeadlessRuntime runtime({{64, 48}, 1.0f, ORVANE_RESOURCE_DIR});
    int draws = 0;
    DrawingApp app([&](Canvas& canvas) {
        ++draws;
        EXPECT_EQ(canvas.Size(), Vector2(64, 48));
    });
    runtime.Attach(app);
    EXPECT_EQ(app.size_, Vector2(64, 48));
    EXPECT_EQ(draws, 1) << "attached apps are drawn at once";
    // One second is 60 frames. The further 0.01 s is 0.6 of a frame and rounds up to one, so the
    // app has seen 61 / 60 s, not 1.01 s. Draws come to 62 because Attach drew once without
    // counting a frame.
    runtime.RunSeconds(1.0f);
    EXPECT_EQ(runtime.FrameCount(), 60);
    runtime.RunSeconds(0.01f);
    EXPECT_EQ(runtime.FrameCount(), 61) << "a part of a frame is a whole frame";
    EXPECT_NEAR(app.elapsed, 61.0 / 60.0, 1e-5);
    EXPECT_EQ(draws, 62);
}

TEST(HeadlessRuntimeTest, SurfaceHasThePixelRatioAndPngFailuresNameThePath) {
    HeadlessRuntime runtime({{50, 20}, 2.0f, ORVANE_RESOURCE_DIR});
    DrawingApp app([](Canvas& canvas) { canvas.Clear({0, 0.5f, 1, 1}); });
    runtime.Attach(app);
    const auto file = std::filesystem::temp_directory_path() / "orvane-headless-test.png";
    ASSERT_TRUE(runtime.SavePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 50u);
    std::filesystem::remove(file);
    // PixelAt takes canvas units, not device pixels: at ratio 2 the 50 x 20 canvas is 100 x 40
    // pixels, and (49.9, 19.9) falls in pixel (99, 39).
    const Color pixel = runtime.PixelAt({49.9f, 19.9f});
    EXPECT_NEAR(pixel.b, 1.0f, 0.01f) << "the last device pixel is drawn";

    std::vector<std::string> lines;
    auto previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(runtime.SavePng("/nonexistent-folder/shot.png"));
    // The sink writes to the local lines by reference, so it has to be replaced before that vector
    // goes out of scope.
    SetLogSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent-folder/shot.png"), std::string::npos);
}

TEST(SilentAudioDeviceTest, ChannelsKeepStateAndRecordWhatWasPlayed) {
    SilentAudioDevice device(true);
    auto music = device.CreateChannel();
    auto effects = device.CreateChannel();
    EXPECT_FALSE(music->IsPlaying());
    music->Play();
    EXPECT_FALSE(music->IsPlaying()) << "nothing to play without a clip";
    music->SetClip("music_home");
    music->SetLoop(true);
    music->SetVolume(0.4f);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    effects->SetMute(true);
    effects->PlayOneShot("button_click", 0.5f);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    const auto& records = device.Records();
    // Two Play calls, one PlayOneShot and one Stop make four records. The Play without a clip
    // counts as records[0], while the setters add none and show up as state in later records.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1].clip, "music_home");
    EXPECT_TRUE(records[1].loop);
    EXPECT_FLOAT_EQ(records[1].volume, 0.4f);
    // Channels are numbered from 0 in order of creation, so effects is 1.
    EXPECT_EQ(records[2].channel, 1);
    EXPECT_EQ(records[2].action, AudioRecord::Action::OneShot);
    EXPECT_FLOAT_EQ(records[2].volume, 0.5f);
    EXPECT_TRUE(records[2].muted);
    EXPECT_EQ(records[3].action, AudioRecord::Action::Stop);

    SilentAudioDevice quiet;
    quiet.CreateChannel()->PlayOneShot("button_click", 1.0f);
    EXPECT_TRUE(quiet.Records().empty()) << "only a recording device keeps records";
}

TEST(LaunchOptionsTest, ParsesTheRuntimeFlags) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // null when the arguments are fine
    };
    // The last size rows probe two limits. 16384 x 1.99 is over 16384 a side; 8192 x 1.5 = 12288
    // passes that but gives 150994944 pixels, over 67108864. Plain 8192 x 8192 is exactly 67108864
    // and is accepted.
    const Case cases[] = {
        {{}, nullptr},
        {{"--window", "800x600", "--fullscreen"}, nullptr},
        {{"--headless", "--script", "s.json", "--size", "800x1280", "--pixel-ratio", "2", "--output", "out"},
         nullptr},
        {{"--window", "800"}, "is not a size"},
        {{"--window", "0x600"}, "is not a size"},
        {{"--size", "10.5x20"}, "is not a size"},
        {{"--pixel-ratio", "-1"}, "is not a ratio"},
        {{"--pixel-ratio"}, "needs a value"},
        {{"--headless"}, "--headless needs --script"},
        {{"--script", "s.json"}, "--script needs --headless"},
        {{"--frobnicate"}, "unknown argument"},
        {{"--dialog"}, "needs a value"},
        {{"--dialog", "SettingDialog"}, nullptr},
        {{"--size", "16384x16384", "--pixel-ratio", "1.99"}, "device pixels; at most 16384 a side"},
        {{"--size", "8192x8192", "--pixel-ratio", "1.5"}, "device pixels; at most 16384 a side and 67108864"},
        {{"--size", "8192x8192"}, nullptr},
        {{"--quit-after-first-frame"}, nullptr},
        {{"--headless", "--script", "s.json", "--quit-after-first-frame"}, "is for the window"},
    };
    for (const Case& c : cases) {
        Result<LaunchOptions> parsed = LaunchOptions::Parse(c.args);
        ASSERT_EQ(parsed.Ok(), c.error == nullptr) << (c.args.empty() ? "" : c.args[0]);
        if (c.error) {
            EXPECT_NE(parsed.ErrorMessage().find(c.error), std::string::npos) << parsed.ErrorMessage();
        }
    }
    // Rows 1 and 2 of the table are used again by index here, so new rows belong after them.
    Result<LaunchOptions> headless = LaunchOptions::Parse(cases[2].args);
    EXPECT_TRUE(headless->headless);
    EXPECT_EQ(headless->headlessSize, Vector2(800, 1280));
    EXPECT_FLOAT_EQ(headless->pixelRatio, 2.0f);
    EXPECT_EQ(headless->outputDir, "out");
    EXPECT_EQ(LaunchOptions::Parse(cases[1].args)->windowSize, Vector2(800, 600));
    EXPECT_EQ(LaunchOptions::Parse(std::vector<std::string>{"--dialog", "SettingDialog"})->dialog,
              "SettingDialog");
}

}  // namespace
}  // namespace Orvane
