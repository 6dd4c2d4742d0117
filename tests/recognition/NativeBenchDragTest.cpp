// The native app under a virtual X display: opened on the bench with --bench,
// a mouse drag of a "7" scripted with xdotool is read by the bench's ranking
// mode, whose report goes to the log. Skipped without Xvfb, xdotool or the app.
#include "tests/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Orvane {
namespace {

// Waits for the window, opens the ranking mode ("Game 3" tab), drags a 7 in
// its pad, closes the app and prints what it logged.
constexpr const char* DRAG_SCRIPT = R"(set -u
ORVANE="$1"; DATA="$2"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$ORVANE" --bench --window 1280x800 --data-dir "$DATA" 2> "$DATA/log.txt" &
APP=$!
W=""
for i in $(seq 100); do W=$(xdotool search --name Orvane 2>/dev/null | head -1); [ -n "$W" ] && break; sleep 0.1; done
[ -z "$W" ] && { kill $APP; echo "no window"; exit 3; }
sleep 1.5
xdotool mousemove --window "$W" 1060 56 click 1
sleep 0.5
xdotool mousemove --window "$W" 120 200 mousedown 1
sleep 0.1
for i in $(seq 1 12); do xdotool mousemove --window "$W" $((120 + i * 15)) 200; sleep 0.03; done
for i in $(seq 1 16); do xdotool mousemove --window "$W" $((300 - i * 6)) $((200 + i * 14)); sleep 0.03; done
sleep 0.1
xdotool mouseup 1
sleep 1
kill $APP; wait $APP 2>/dev/null
cat "$DATA/log.txt"
)";

bool Installed(const char* program) {
    return std::system((std::string("command -v ") + program + " > /dev/null 2>&1").c_str()) == 0;
}

TEST(NativeBenchDragTest, ScriptedMouseDragOfASevenIsRead) {
    const std::filesystem::path app = std::filesystem::path(ORVANE_RESOURCE_DIR).parent_path() / "app" / "orvane";
    if (!Installed("xvfb-run") || !Installed("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
    if (!std::filesystem::exists(app)) GTEST_SKIP() << app << " is not built";
    TemporaryFolder folder;
    const std::filesystem::path script = folder.Path() / "drag.sh";
    std::ofstream(script) << DRAG_SCRIPT;
    const std::string command = "timeout 60 xvfb-run -a -s '-screen 0 1280x800x24' bash '" + script.string() +
                                "' '" + app.string() + "' '" + folder.Path().string() + "' 2>&1";
    FILE* run = popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, run)) output += buffer;
    pclose(run);
    // The report ranks every pattern, best first: the best is a pattern of 7.
    const size_t ranking = output.find("|0|0\t");
    ASSERT_NE(ranking, std::string::npos) << output;
    const size_t lineStart = output.rfind('\n', ranking);
    EXPECT_EQ(output.substr(lineStart == std::string::npos ? 0 : lineStart + 1, 2), "7-") << output.substr(0, 400);
}

}  // namespace
}  // namespace Orvane
