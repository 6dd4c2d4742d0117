#pragma once

#include "../platform/TemporaryFolder.h"
#include "app/AppStartup.h"
#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "platform/core/ManualWallClock.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/ScopedServices.h"
#include "screens/GroupItem.h"
#include "screens/LessonButton.h"
#include "screens/TopicButton.h"
#include "tests/app/FirstStartOffer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Orvane {

// The real home scene on the headless runtime (phone-sized unless told), with
// the packaged resources or with a course the test writes, an in-memory store
// and a recorded event log. Taps go through the pointer, as a finger's would.
class HomeStage : public ::testing::Test {
protected:
    HomeStage() {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
        Install();
    }

    // Text resources from a folder of the test's own instead of the packaged ones.
    void UseOwnCourse() {
        resources = std::make_unique<FileResourceReader>(folder.Path());
        Install();
    }
    void Install() {
        services.reset();
        services = std::make_unique<ScopedServices>(Services::Set{.preferences = &store,
                                                                  .resources = resources.get(),
                                                                  .clock = &clock,
                                                                  .random = &random,
                                                                  .cipher = &cipher,
                                                                  .analytics = &events,
                                                                  .rewardedVideos = rewardedVideos,
                                                                  .history = history,
                                                                  .files = files});
    }
    void Write(const std::string& relativePath, const std::string& text) {
        const auto path = folder.Path() / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A topic file with `count` lessons of one question each.
    void WriteTopic(const std::string& id, int count) {
        std::string lessons;
        for (int i = 0; i < count; ++i)
            lessons += std::string(i ? "," : "") + R"({"questions": [{"A": 2, "B": 3, "operation": "+"}]})";
        Write("Topics/topic" + id + ".json", R"({"lessons": [)" + lessons + "]}");
    }
    // One class of `type` with one group per list of topic ids.
    void WriteCourse(int type, const std::vector<std::vector<std::string>>& groups) {
        std::string text =
            R"({"classes": [{"class_type": )" + std::to_string(type) + R"(, "class_name": "C", "groups": [)";
        for (std::size_t g = 0; g < groups.size(); ++g) {
            text += std::string(g ? "," : "") + R"({"group_type": 0, "group_name": "G)" + std::to_string(g) +
                    R"(", "topics": [)";
            for (std::size_t t = 0; t < groups[g].size(); ++t)
                text += std::string(t ? "," : "") +
                        R"({"topic_name": "T", "topic_desc": "D", "topic_id": ")" + groups[g][t] + R"("})";
            text += "]}";
        }
        Write("classes.json", text + "]}]}");
    }

    // Builds the app on the home scene (again, when it runs already: the map is fresh).
    void Start(AppStartup::Launch launch = AppStartup::Launch::Plain) {
        if (pastFirstStartOffer) FirstStartOffer::Answered();
        if (!app) {
            app = std::make_unique<AppStartup>(runtime.Audio(), runtime.Urls(), SceneIndex::Home, launch);
            runtime.Attach(app->GetStage());
        } else {
            Stage().LoadScene(0);
        }
        runtime.RunSeconds(0.5f);
    }

    Orvane::Stage& Stage() { return app->GetStage(); }
    TopicButton& Tile(const std::string& topicId) {
        Node* node = Stage().Find("Topic_" + topicId);
        EXPECT_NE(node, nullptr) << topicId;
        return *node->GetComponent<TopicButton>();
    }
    std::vector<GroupItem*> Groups() {
        std::vector<GroupItem*> found;
        for (const auto& child : Stage().Find("Map")->Children())
            if (auto* group = child->GetComponent<GroupItem>()) found.push_back(group);
        return found;
    }
    LessonButton& Card(int index) {
        return *Stage().Find("Lesson_" + std::to_string(index))->GetComponent<LessonButton>();
    }

    // A tap in the middle of the named node, through the pointer.
    void Tap(std::string_view name) {
        Node* node = Stage().Find(name);
        ASSERT_NE(node, nullptr) << name;
        Tap(*node);
    }
    void Tap(Node& node) { Tap(node.LocalToWorld(node.LocalRect().Center())); }
    void Tap(Vector2 world) {
        const Vector2 screen{world.x, runtime.Size().y - world.y};
        runtime.Pointer({PointerEvent::Type::Press, 0, screen});
        runtime.RunFrame();
        runtime.Pointer({PointerEvent::Type::Release, 0, screen});
        runtime.RunFrame();
    }
    bool Logged(const std::string& name, const std::string& parameter, int value) const {
        for (const AnalyticsEvent& event : events.Events())
            if (event.name == name && event.parameterName == parameter && event.parameterValue == value)
                return true;
        return false;
    }

    // Every start begins past the first start's teaching offer, unless a test is about it.
    bool pastFirstStartOffer = true;
    TemporaryFolder folder;
    MemoryPreferencesStore store;
    ManualWallClock clock{1'798'016'400.0};  // 2026-12-23 09:00 local
    SeededRandomSource random{7};
    OpenSslStringCipher cipher{
        CipherSettings::Load(FileResourceReader(ORVANE_RESOURCE_DIR)).Value().cipherSalt};
    RecordingAnalytics events;
    RewardedVideoService* rewardedVideos = nullptr;  // none: the app's own reward clips
    PracticeHistory* history = nullptr;              // none: the services' own, in memory
    FileExchange* files = nullptr;                   // none: nothing to save to
    std::unique_ptr<ResourceReader> resources = std::make_unique<FileResourceReader>(ORVANE_RESOURCE_DIR);
    HeadlessRuntime runtime{{.size = {390.0f, 844.0f}, .resourceRoot = ORVANE_RESOURCE_DIR}};
    std::unique_ptr<ScopedServices> services;
    std::unique_ptr<AppStartup> app;
};

}  // namespace Orvane
