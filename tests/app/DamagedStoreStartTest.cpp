// The app started on a damaged preferences file, as a grown-up would find it:
// it starts, shows the notice on its first screen, and the progress that
// could be read is there; the damaged file lies beside the new one.
#include "../platform/DamagedDatabase.h"
#include "../platform/TemporaryFolder.h"

#include "app/AppScenes.h"
#include "automation/AutomationRunner.h"
#include "platform/core/Log.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/services/ScopedServices.h"
#include "platform/services/StartNotices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace Orvane {
namespace {

using DamagedDatabase::Damage;

TEST(DamagedStoreStart, TheAppStartsShowsTheNoticeAndKeepsWhatWasReadable) {
    const struct {
        const char* name;
        Damage damage;
    } cases[] = {
        {"truncated", Damage::Truncated},
        {"garbled header", Damage::GarbledHeader},
        {"damaged page", Damage::DamagedPage},
        {"kv table of another shape", Damage::WrongTableShape},
    };
    const LogSink previous = SetLogSink([](std::string_view) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        DesktopOptions options;
        options.dataDir = folder.Path();
        options.resourcesDir = ORVANE_RESOURCE_DIR;
        DamagedDatabase::Fill(options.DatabaseFile());
        DamagedDatabase::Apply(options.DatabaseFile(), c.damage);

        auto services = DesktopServices::Start(options);
        ASSERT_TRUE(services.Ok()) << services.ErrorMessage();
        const std::filesystem::path aside = (*services)->Store().RestoredFrom();
        EXPECT_TRUE(std::filesystem::exists(aside)) << aside;
        EXPECT_TRUE(std::filesystem::exists(options.DatabaseFile()));
        // The first key in key order sits on the first page of the table, which every case keeps.
        EXPECT_EQ(Services::Preferences().GetString(DamagedDatabase::Row(0).note),
                  DamagedDatabase::Row(0).text);

        HeadlessRuntime runtime({.resourceRoot = ORVANE_RESOURCE_DIR});
        Services::Set set = Services::Current();
        set.audio = &runtime.Audio();
        const ScopedServices audio(set);
        Stage stage;
        RegisterScenes(stage);
        stage.LoadScene(SceneNumber(SceneIndex::Home));
        runtime.Attach(stage);
        runtime.RunFrame();
        std::ostringstream console;
        AutomationRunner runner(runtime, stage, {folder.Path(), {}, &console});
        const auto script = AutomationScript::Parse(
            R"({"steps": [{"do": "wait", "seconds": 1}, {"do": "dump", "node": "Toast"}]})", "test");
        ASSERT_TRUE(script.Ok()) << script.ErrorMessage();
        const Result<int> ran = runner.Run(*script);
        ASSERT_TRUE(ran.Ok()) << ran.ErrorMessage();
        const auto toast = nlohmann::json::parse(console.str());
        bool shown = false;
        for (const auto& component : toast["components"])
            if (component.value("isShowing", false))
                shown = component["msg"] == StartNotices::PROGRESS_RESTORED;
        EXPECT_TRUE(shown) << toast.dump();
    }
    SetLogSink(previous);
}

}  // namespace
}  // namespace Orvane
