/*
 * Runs a configuration holder against a loopback HTTP server through libcurl and checks which
 * answers replace the holder's values and the stored copy, and which leave both alone. A typical
 * test adds a holder carrying the same scene values, steps frames, then compares its config with
 * what the answer or the store should have given. The store entry "game_config_7" is the shared
 * state: a good answer writes it, some tests seed it, and a holder reads it when it is created. A
 * seed must therefore be in place before the holder is added.
 */
#include "ShellStage.h"
#include "tests/platform/LoopbackHttpServer.h"

#include "platform/core/Log.h"
#include "platform/desktop/CurlWebRequest.h"
#include "shell/ConfigController.h"
#include "shell/ConfigSettings.h"

#include <chrono>
#include <thread>

namespace Orvane {
namespace {

using namespace std::chrono_literals;

// A scene's configuration holder fetching from a real server on 127.0.0.1
// through libcurl, frame by frame as the app runs, timing every frame.
class ConfigControllerTest : public ShellStage {
protected:
    // The sink's lambda writes into logLines, which is declared before previousSink_ and so
    // already exists when the sink goes in. The destructor puts the old sink back, or later log
    // lines would reach a destroyed fixture.
    ConfigControllerTest()
        : previousSink_(SetLogSink([this](std::string_view line) { logLines.emplace_back(line); })) {}
    ~ConfigControllerTest() override { SetLogSink(previousSink_); }

    static GameConfig SceneConfig() {
        GameConfig config;
        config.rewardedVideoAmount = 5;
        config.androidPackageID = "org.orvane.scene";
        return config;
    }

    // Built off the stage, as scene data is, then added.
    ConfigController& AddHolder(const std::string& rootUrl) {
        auto node = std::make_unique<Node>("Config");
        ConfigController& holder = node->AddComponent<ConfigController>();
        holder.rootUrl = rootUrl;
        // The version shapes both the request path, "/7/config.txt", and the store key,
        // "game_config_7".
        holder.versionAPI = "7";
        holder.config = SceneConfig();
        stage.SceneRoot().AddChild(std::move(node));
        return holder;
    }

    // Frames, with a little real time between them, until the holder stops
    // waiting; answers the longest frame.
    std::chrono::duration<double, std::milli> RunUntilAnswered(ConfigController& holder) {
        std::chrono::duration<double, std::milli> longest{0};
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // Gives a new holder the chance to start its request before IsWaiting is consulted. These
        // frames are not part of the measured time.
        RunFrames(2);
        while (holder.IsWaiting() && std::chrono::steady_clock::now() < deadline) {
            const auto start = std::chrono::steady_clock::now();
            stage.Frame(FRAME);
            // Taken before the sleep, so only the work inside the frame counts towards the limit
            // the tests set.
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start));
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(holder.IsWaiting()) << "no outcome within 20 s";
        return longest;
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logLines;
    // The 3 s here lie well inside the 20 s deadline of RunUntilAnswered, so a server that never
    // answers ends in a logged error and not in a failed wait.
    CurlWebRequest web{3000ms};

private:
    LogSink previousSink_;
    // Declared after web, so this scope ends before the request object it points to is destroyed.
    ScopedServices withWeb_{
        ScopedServices::CurrentWith([this](Services::Set& set) { set.webRequest = &web; })};
};

TEST_F(ConfigControllerTest, AReceivedConfigurationIsAppliedStoredUnchangedAndReadByTheNextScene) {
    // The spaces around unit-7 and the unknown futureMember are deliberate: the first must survive
    // parsing, the second must not stop it, and the store must hold the whole text, byte for byte.
    const std::string text =
        R"({"adUnits": {"androidRewarded": " unit-7 "}, "rewardedVideoPeriod": 120, "rewardedVideoAmount": 9,)"
        R"( "androidPackageID": "org.example.app", "futureMember": [1, 2]})";
    LoopbackHttpServer server({200, text});
    ConfigController& holder = AddHolder(server.Url());
    EXPECT_LT(RunUntilAnswered(holder).count(), 50.0);
    EXPECT_EQ(server.LastPath(), "/7/config.txt");
    EXPECT_EQ(holder.config.rewardedVideoPeriod, 120);
    EXPECT_EQ(holder.config.rewardedVideoAmount, 9);
    EXPECT_EQ(holder.config.androidPackageID, "org.example.app");
    EXPECT_EQ(holder.config.adUnits.androidRewarded, " unit-7 ");
    EXPECT_EQ(store.GetString("game_config_7"), text);
    EXPECT_EQ(&ConfigController::Config(), &holder.config);

    Destroy(holder.GetNode());
    RunFrames(1);
    // The scene data says 5, so the 9 expected below can only have come from the store.
    ConfigController& next = AddHolder("");
    RunFrames(1);
    EXPECT_EQ(next.config.rewardedVideoAmount, 9)
        << "the stored configuration is read when the holder is created";
    EXPECT_EQ(server.Requests(), 1) << "an empty rootUrl asks nothing";
}

struct FaultCase {
    const char* name;
    LoopbackHttpServer::Answer answer;
    const char* logged;
};

class ConfigFaultTest : public ConfigControllerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ConfigFaultTest, LeavesTheConfigurationAndTheStoreAsTheyWereWithoutASlowFrame) {
    const std::string good = R"({"rewardedVideoAmount": 3})";
    store.SetString("game_config_7", good);
    LoopbackHttpServer server(GetParam().answer);
    ConfigController& holder = AddHolder(server.Url());
    RunFrames(1);
    // The stored text names one member only, so the amount goes from 5 to 3 while the package
    // identifier keeps its scene value.
    GameConfig before = SceneConfig();
    before.rewardedVideoAmount = 3;
    ASSERT_EQ(holder.config, before);

    const double longest = RunUntilAnswered(holder).count();
    // Recorded as whole microseconds: 1.25 ms becomes 1250.
    RecordProperty("longest_frame_us", static_cast<int>(longest * 1000));
    EXPECT_LT(longest, 50.0);
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(holder.config, before);
    EXPECT_EQ(store.GetString("game_config_7"), good);
    EXPECT_TRUE(Logged(GetParam().logged)) << "expected a log line with: " << GetParam().logged;
}

// Each case pairs an answer with part of the log line it must cause. Ten MiB are 10485760 bytes
// against a limit of 65536. The case names become part of the test names, so they hold letters
// only.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConfigFaultTest,
    ::testing::Values(
        FaultCase{"Malformed", {200, "{\"rewardedVideoAmount\": 4,"}, "not a JSON object"},
        FaultCase{"TenMegabytes", {200, std::string(10 * 1024 * 1024, 'x')}, "larger than 64 KiB"},
        FaultCase{"NeverAnswers", {200, "", true}, "Error: GetDataFromServer - "},
        FaultCase{"WrongType", {200, R"({"rewardedVideoAmount": "nine"})"}, "not a 32-bit integer"},
        FaultCase{"NestedWrongType", {200, R"({"adUnits": "unit"})"}, "\"adUnits\" is not an object"},
        FaultCase{"NotFound", {404, "{}"}, "Error: GetDataFromServer - http"},
        FaultCase{"Empty", {200, ""}, "empty answer"}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ConfigControllerTest, AStoredConfigurationThatDoesNotParseLeavesTheSceneValues) {
    // 1.5 is valid JSON but not an integer, so this text fails on the member's type and not on its
    // syntax.
    store.SetString("game_config_7", R"({"rewardedVideoPeriod": 1.5})");
    ConfigController& holder = AddHolder("");
    RunFrames(1);
    EXPECT_EQ(holder.config, SceneConfig());
}

TEST_F(ConfigControllerTest, ThePackagedSettingsAskNoServer) {
    const ConfigSettings settings = ConfigSettings::Load();
    EXPECT_EQ(settings.rootUrl, "");
    EXPECT_FALSE(settings.versionAPI.empty());
    EXPECT_GT(settings.config.rewardedVideoPeriod, 0);
    EXPECT_GT(settings.config.rewardedVideoAmount, 0);
}

}  // namespace
}  // namespace Orvane
