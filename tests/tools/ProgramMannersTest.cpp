#include "ChildProgram.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Orvane {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path BUILD = ORVANE_BINARY_DIR;

// Generous: the sanitizer build starts slowly on a busy machine.
constexpr auto ANSWER_LIMIT = 20s;

// The app and every tool: the built ones, one per folder of tools/, and the scripts beside them.
std::vector<std::filesystem::path> Programs() {
    std::vector<std::filesystem::path> programs{BUILD / "app/orvane"};
    const std::filesystem::path tools = std::filesystem::path(ORVANE_SOURCE_DIR) / "tools";
    for (const auto& entry : std::filesystem::directory_iterator(tools)) {
        const auto permissions = entry.status().permissions();
        if (entry.is_directory())
            programs.push_back(BUILD / "tools" / entry.path().filename());
        else if ((permissions & std::filesystem::perms::owner_exec) != std::filesystem::perms::none)
            programs.push_back(entry.path());
    }
    return programs;
}

TEST(ProgramManners, EveryProgramAnswersHelpAndRejectsAnUnknownOption) {
    const auto programs = Programs();
    ASSERT_GT(programs.size(), 2u);
    for (const std::filesystem::path& program : programs) {
        SCOPED_TRACE(program);
        const std::string name = program.filename();
        ChildProgram help(program, {"--help"});
        EXPECT_EQ(help.Wait(ANSWER_LIMIT), 0);
        EXPECT_TRUE(help.Out().starts_with("usage: " + name)) << help.Out();
        EXPECT_EQ(help.Err(), "");

        ChildProgram unknown(program, {"--no-such-option"});
        EXPECT_EQ(unknown.Wait(ANSWER_LIMIT), 2);
        EXPECT_EQ(unknown.Out(), "");
        EXPECT_NE(unknown.Err().find("--no-such-option"), std::string::npos) << unknown.Err();
        EXPECT_NE(unknown.Err().find("usage: " + name), std::string::npos) << unknown.Err();
    }
}

TEST(ProgramManners, OrvanePrintsTheVersionOfTheBuild) {
    ChildProgram version(BUILD / "app/orvane", {"--version"});
    EXPECT_EQ(version.Wait(ANSWER_LIMIT), 0);
    EXPECT_EQ(version.Out(), "orvane " ORVANE_VERSION "\n");
}

TEST(ProgramManners, OrvaneRefusesALessonThatIsNotInTheCourse) {
    for (const char* lesson : {"nope:0", "1:99"}) {
        TemporaryFolder data;
        ChildProgram app(BUILD / "app/orvane", {"--data-dir", data.Path(), "--lesson", lesson});
        EXPECT_EQ(app.Wait(ANSWER_LIMIT), 2) << lesson << ": " << app.Err();
        EXPECT_NE(app.Err().find("--lesson"), std::string::npos) << app.Err();
        EXPECT_EQ(app.Out(), "");
    }
}

// The environment of a machine without a display; tests otherwise run with SDL's offscreen driver.
ChildProgram::Environment NoDisplay(std::optional<std::string> askedDriver) {
    return {{"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"XDG_RUNTIME_DIR", std::nullopt},
            {"SDL_VIDEODRIVER", askedDriver},
            {"SDL_AUDIODRIVER", "dummy"}};
}

TEST(OrvaneWithoutDisplay, EndsAtOnceSayingWhatToUseInstead) {
    TemporaryFolder data;
    ChildProgram app(BUILD / "app/orvane", {"--data-dir", data.Path()}, NoDisplay(std::nullopt));
    EXPECT_EQ(app.Wait(2s), 1) << "still running after 2 s, or ended otherwise";
    const std::string err = app.Err();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("orvane: no display"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    EXPECT_NE(err.find("web build"), std::string::npos) << err;
}

TEST(OrvaneWithoutDisplay, TheOffscreenDriverAskedForByNameStillOpensTheWindow) {
    TemporaryFolder data;
    auto environment = NoDisplay("offscreen");
    // SDL unloads system libraries it opened itself when the window closes, and
    // their still-held memory then looks leaked (with unloading switched off
    // none is): the in-process window tests check our own memory.
    environment.push_back({"ASAN_OPTIONS", "detect_leaks=0"});
    ChildProgram app(BUILD / "app/orvane", {"--data-dir", data.Path()}, environment);
    ASSERT_EQ(app.Wait(2s), std::nullopt) << app.Err();
    app.Signal(SIGTERM);  // SDL turns it into a quit event: the app closes its window and ends normally
    EXPECT_EQ(app.Wait(ANSWER_LIMIT), 0) << app.Err();
}

// What the cold-start benchmark times: the line arrives once the first frame is on screen, and the app ends
// by itself.
TEST(OrvaneWithoutDisplay, QuitsAfterItsFirstFrameWhenAskedAndSaysSo) {
    TemporaryFolder data;
    auto environment = NoDisplay("offscreen");
    environment.push_back({"ASAN_OPTIONS", "detect_leaks=0"});  // as above: SDL's unloaded libraries
    ChildProgram app(BUILD / "app/orvane", {"--data-dir", data.Path(), "--quit-after-first-frame"},
                     environment);
    EXPECT_EQ(app.Wait(ANSWER_LIMIT), 0) << app.Err();
    EXPECT_EQ(app.Out(), "first frame\n");
}

TEST(RecognizerEval, WritesOneLinePerStageToALogFile) {
    const std::filesystem::path unipen =
        std::filesystem::path(ORVANE_SHARED_DATA_DIR) / "pendigits-train.unipen";
    if (!std::filesystem::exists(unipen)) GTEST_SKIP() << "no handwriting data at " << unipen;
    ChildProgram eval(BUILD / "tools/recognizer_eval",
                      {"--patterns", std::string(ORVANE_RESOURCE_DIR) + "/Numbers", "--unipen", unipen,
                       "--size", "160", "--size", "80", "--writers", "3"});
    ASSERT_EQ(eval.Wait(120s), 0) << eval.Err();
    EXPECT_EQ(eval.Err(), "size 160: 250 of 250 done\nsize 80: 250 of 250 done\n");
    EXPECT_NE(eval.Out().find("size 160 px: 250 digits"), std::string::npos) << eval.Out();
}

}  // namespace
}  // namespace Orvane
