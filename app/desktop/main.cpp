// The desktop app: a window by default, or the headless runtime replaying an
// automation script (--headless --script FILE.json), or the local analytics
// event log printed as JSON lines (--events).
#include "app/AppStartup.h"
#include "app/dialogs/DialogPreview.h"
#include "automation/AutomationRunner.h"
#include "platform/core/WallClock.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/EnvironmentLanguages.h"
#include "platform/desktop/LaunchOptions.h"
#include "platform/desktop/SqliteAnalytics.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/SpeechDispatcherSpeech.h"
#include "platform/services/Analytics.h"
#include "platform/services/ScopedServices.h"
#include "platform/services/Services.h"
#include "platform/services/Translation.h"
#include "recognition/StrokeFile.h"

#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace {

using namespace Orvane;

// A script or an asked-for dialog shapes the start; a lesson or another scene first does already.
AppStartup::Launch LaunchOf(const LaunchOptions& launch) {
    return launch.script.empty() && launch.dialog.empty() ? AppStartup::Launch::Plain
                                                          : AppStartup::Launch::Shaped;
}

SceneIndex FirstScene(const LaunchOptions& launch) {
    if (launch.bench) return SceneIndex::Bench;
    if (launch.report) return SceneIndex::Report;
    // main has made an asked-for lesson the current one.
    return launch.lesson.empty() ? SceneIndex::Home : SceneIndex::Lesson;
}

// Handed to AutomationRunner as its stroke loader. It turns StrokeFile's error string into a
// Result and copies the points, in order, into the runner's own type.
Result<AutomationRunner::Strokes> LoadStrokes(const std::filesystem::path& file) {
    std::string error;
    auto strokes = StrokeFile::Load(file, error);
    if (!strokes) return Error{error};
    AutomationRunner::Strokes converted;
    for (const TimedStroke& stroke : *strokes) {
        // This reference holds for one pass only, as the next emplace_back may move the strokes.
        auto& out = converted.emplace_back();
        for (const TimedPoint& point : stroke) out.push_back({point.position, point.t});
    }
    return converted;
}

int RunHeadless(const LaunchOptions& launch, const std::filesystem::path& resources) {
    Result<AutomationScript> script = AutomationScript::Load(launch.script);
    if (!script) {
        std::fprintf(stderr, "orvane: %s\n", script.ErrorMessage().c_str());
        return 2;
    }
    HeadlessRuntime runtime({launch.headlessSize, launch.pixelRatio, resources});
    // Starts at the real local time, then moves exactly one frame per frame.
    runtime.FrameClock().Set(Services::Clock().LocalSecondsSince1970());
    Services::Set withFrameClock = Services::Current();
    withFrameClock.clock = &runtime.FrameClock();
    withFrameClock.speech = &runtime.Voice();
    ScopedServices frameTime(withFrameClock);
    DialogPreview::openOnStart = launch.dialog;
    AppStartup app(runtime.Audio(), runtime.Urls(), FirstScene(launch), LaunchOf(launch));
    runtime.Attach(app.GetStage());
    runtime.RunFrame();  // the first scene is built at the start of a frame
    AutomationRunner runner(runtime, app.GetStage(), {launch.outputDir, LoadStrokes, nullptr});
    Result<int> ran = runner.Run(*script);
    if (!ran) {
        std::fprintf(stderr, "orvane: %s: %s\n", launch.script.c_str(), ran.ErrorMessage().c_str());
        return 1;
    }
    std::fprintf(stderr, "orvane: %d steps replayed, %d frames\n", *ran, runtime.FrameCount());
    return 0;
}

// The local event log, one JSON object a line, oldest first. Read without the
// services, whose lock keeps a second app off the data folder: the log may be
// asked for while the app runs.
int PrintEvents(const DesktopOptions& desktop) {
    Result<std::unique_ptr<SqliteAnalytics>> log = SqliteAnalytics::Open(desktop.DatabaseFile());
    if (!log) {
        std::fprintf(stderr, "orvane: %s\n", log.ErrorMessage().c_str());
        return 1;
    }
    for (const AnalyticsEvent& event : (*log)->Events()) std::printf("%s\n", event.ToJsonLine().c_str());
    return 0;
}

int RunWindow(const LaunchOptions& launch, const std::filesystem::path& resources) {
    NativeRuntime runtime({static_cast<int>(launch.windowSize.x), static_cast<int>(launch.windowSize.y),
                           launch.fullscreen, "Orvane", resources, launch.quitAfterFirstFrame});
    if (!runtime.Ok()) {
        std::fprintf(stderr, "orvane: %s\n", runtime.Error().c_str());
        return 1;
    }
    DialogPreview::openOnStart = launch.dialog;
    SpeechDispatcherSpeech speech;
    ScopedServices voice(
        ScopedServices::CurrentWith([&speech](Services::Set& set) { set.speech = &speech; }));
    AppStartup app(runtime.Audio(), runtime.Urls(), FirstScene(launch), LaunchOf(launch));
    runtime.Run(app.GetStage());
    if (launch.quitAfterFirstFrame) {
        // Before the teardown: whoever times the start reads this line.
        std::printf("first frame\n");
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Result<DesktopOptions> desktop = DesktopOptions::Parse(std::span<const char* const>(argv + 1, argc - 1));
    if (!desktop) {
        std::fprintf(stderr, "orvane: %s\n%s\n", desktop.ErrorMessage().c_str(), LaunchOptions::USAGE);
        return 2;
    }
    Result<LaunchOptions> launch = LaunchOptions::Parse(desktop->otherArguments);
    if (!launch) {
        std::fprintf(stderr, "orvane: %s\n", launch.ErrorMessage().c_str());
        return 2;
    }
    if (launch->help || launch->version) {
        std::printf("%s\n", launch->help ? LaunchOptions::USAGE : "orvane " ORVANE_VERSION);
        return 0;
    }
    Result<std::filesystem::path> resources = desktop->ResourceRoot();
    if (!resources) {
        std::fprintf(stderr, "orvane: %s\n", resources.ErrorMessage().c_str());
        return 1;
    }
    if (launch->events) return PrintEvents(*desktop);
    auto services = DesktopServices::Start(*desktop);
    if (!services) {
        std::fprintf(stderr, "orvane: %s\n", services.ErrorMessage().c_str());
        return 1;
    }
    Translation::deviceLanguages =
        launch->language.empty() ? EnvironmentLanguages() : std::vector<std::string>{launch->language};
    if (!launch->lesson.empty() && !AppStartup::OpenLesson(launch->lesson)) {
        std::fprintf(stderr,
                     "orvane: --lesson: \"%s\" is not a lesson of the course (a topic id and a lesson index, "
                     "like 1:0)\n",
                     launch->lesson.c_str());
        return 2;
    }
    return launch->headless ? RunHeadless(*launch, *resources) : RunWindow(*launch, *resources);
}
