// The remote configuration on the browser's fetch, frame by frame as the app
// runs it: a ConfigController asks the server named by the page address
// ("?root=http://127.0.0.1:PORT/"), and when it stops waiting the page gets
// one line, "web config checks: " and a JSON object with the configuration,
// the stored text (null when none), the longest frame in milliseconds and
// the log lines.
#include "platform/core/Log.h"
#include "platform/scene/Stage.h"
#include "platform/services/PreferencesStore.h"
#include "platform/web/WebServices.h"
#include "shell/ConfigController.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Orvane;

// clang-format off
EM_JS(char*, JsRootParameter, (), {
    var root = new URLSearchParams(window.location.search).get("root") || "";
    var length = lengthBytesUTF8(root) + 1;
    var out = _malloc(length);
    stringToUTF8(root, out, length);
    return out;
});
// clang-format on

std::string RootParameter() {
    char* text = JsRootParameter();
    std::string root(text);
    std::free(text);
    return root;
}

struct Run {
    Stage stage;
    ConfigController* holder = nullptr;
    std::vector<std::string> logLines;
    double longest = 0.0;
    int frames = 0;
};

Run& TheRun() {
    static Run run;
    return run;
}

void Report(Run& run) {
    const std::optional<std::string> stored = Services::Preferences().GetString(run.holder->KeyPref());
    nlohmann::json report = nlohmann::json::parse(run.holder->GetConfigJson());
    report["stored"] = stored ? nlohmann::json(*stored) : nlohmann::json(nullptr);
    report["longestFrameMs"] = run.longest;
    report["frames"] = run.frames;
    report["log"] = run.logLines;
    std::printf("web config checks: %s\n",
                report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

void Frame() {
    Run& run = TheRun();
    const double start = emscripten_get_now();
    run.stage.Frame(1.0f / 60.0f);
    run.longest = std::max(run.longest, emscripten_get_now() - start);
    if (++run.frames > 2 && !run.holder->IsWaiting()) {
        Report(run);
        emscripten_cancel_main_loop();
    }
}

}  // namespace

int main() {
    auto services = WebServices::Start();
    if (!services) {
        std::printf("web config checks: cannot start: %s\n", services.ErrorMessage().c_str());
        return 1;
    }
    static std::unique_ptr<WebServices> installed = std::move(services).Value();
    Run& run = TheRun();
    SetLogSink([&run](std::string_view line) { run.logLines.emplace_back(line); });

    auto node = std::make_unique<Node>("Config");
    run.holder = &node->AddComponent<ConfigController>();
    run.holder->rootUrl = RootParameter();
    run.holder->versionAPI = "7";
    run.holder->config.rewardedVideoAmount = 5;
    run.holder->config.androidPackageID = "org.orvane.scene";
    run.stage.SceneRoot().AddChild(std::move(node));
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
