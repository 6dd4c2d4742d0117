// The native app under a virtual X display: opened on the bench with --bench,
// a mouse drag of a "7" scripted with xdotool is read by the bench's ranking
// mode, whose report goes to the log. Skipped without Xvfb, xdotool or the app.
#include "tests/platform/TemporaryFolder.h"
#include "tests/tools/ShellCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Orvane {
namespace {

// Where the ranking mode's tab and its pad are, from a headless dump of the bench at the window's size.
constexpr const char* WHERE_SCRIPT = R"({"steps": [
    {"do": "dump", "node": "ModeGame 3", "file": "tab.json"},
    {"do": "dump", "node": "MathGame3", "children": true, "file": "game.json"}]})";

// Waits for the window, opens the ranking mode ("Game 3" tab) until the bench
// logs the switch, drags a 7 in its pad, waits for the report in the log,
// closes the app and prints the log. The moves are paced like a hand, since the
// bench samples the pointer once a frame.
constexpr const char* DRAG_SCRIPT = R"(set -u
ORVANE="$1"; DATA="$2"; TAB_X="$3"; TAB_Y="$4"; PAD_X="$5"; PAD_Y="$6"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$ORVANE" --bench --window 1280x800 --data-dir "$DATA" 2> "$DATA/log.txt" &
APP=$!
W=$(timeout 20 xdotool search --sync --onlyvisible --name Orvane 2>/dev/null | head -1)
[ -z "$W" ] && { kill $APP; echo "no window"; exit 3; }
# A click that comes while the app is still starting may be lost: click again until the switch is logged.
for i in $(seq 30); do
  xdotool mousemove --window "$W" "$TAB_X" "$TAB_Y" click 1
  for j in $(seq 20); do grep -q 'Bench: Game 3' "$DATA/log.txt" && break 2; sleep 0.05; done
done
xdotool mousemove --window "$W" $((PAD_X + 88)) $((PAD_Y + 80)) mousedown 1
for i in $(seq 1 12); do xdotool mousemove --window "$W" $((PAD_X + 88 + i * 15)) $((PAD_Y + 80)); sleep 0.03; done
for i in $(seq 1 16); do xdotool mousemove --window "$W" $((PAD_X + 268 - i * 6)) $((PAD_Y + 80 + i * 14)); sleep 0.03; done
xdotool mouseup 1
for i in $(seq 100); do grep -q '|0|0' "$DATA/log.txt" && break; sleep 0.1; done
kill $APP; wait $APP 2>/dev/null
cat "$DATA/log.txt"
)";

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// The centre of a dumped rect [x, y, width, height] (y down), in whole pixels.
std::string Centre(const nlohmann::json& rect, int axis) {
    return std::to_string(static_cast<int>(rect[axis].get<float>() + rect[axis + 2].get<float>() / 2.0f));
}

TEST(NativeBenchDragTest, ScriptedMouseDragOfASevenIsRead) {
    const std::filesystem::path app =
        std::filesystem::path(ORVANE_RESOURCE_DIR).parent_path() / "app" / "orvane";
    if (!Installed("xvfb-run") || !Installed("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
    if (!std::filesystem::exists(app)) GTEST_SKIP() << app << " is not built";
    TemporaryFolder folder;
    const std::filesystem::path where = folder.Path() / "where.json";
    std::ofstream(where) << WHERE_SCRIPT;
    CommandOutput("'" + app.string() + "' --headless --bench --size 1280x800 --script '" + where.string() +
                  "' --output '" + folder.Path().string() + "' 2>&1");
    const nlohmann::json tab = ReadJson(folder.Path() / "tab.json");
    const nlohmann::json game = ReadJson(folder.Path() / "game.json");
    ASSERT_TRUE(tab.contains("rect") && game.contains("children")) << "no dump of the bench's ranking mode";
    nlohmann::json padRect;
    for (const nlohmann::json& child : game["children"])
        if (child["name"] == "GamePad") padRect = child["rect"];
    ASSERT_TRUE(padRect.is_array()) << "no GamePad in the ranking mode";

    const std::filesystem::path script = folder.Path() / "drag.sh";
    std::ofstream(script) << DRAG_SCRIPT;
    const std::string output = CommandOutput(
        "timeout 60 xvfb-run -a -s '-screen 0 1280x800x24' bash '" + script.string() + "' '" + app.string() +
        "' '" + folder.Path().string() + "' " + Centre(tab["rect"], 0) + " " + Centre(tab["rect"], 1) + " " +
        std::to_string(padRect[0].get<int>()) + " " + std::to_string(padRect[1].get<int>()) + " 2>&1");
    // The report ranks every pattern, best first: the best is a pattern of 7.
    const size_t ranking = output.find("|0|0\t");
    ASSERT_NE(ranking, std::string::npos) << output;
    const size_t lineStart = output.rfind('\n', ranking);
    EXPECT_EQ(output.substr(lineStart == std::string::npos ? 0 : lineStart + 1, 2), "7-")
        << output.substr(0, 400);
}

}  // namespace
}  // namespace Orvane
