#pragma once

// The user actions that store progress, each played through its real
// component on a store file opened here, as the app plays them: a lesson's
// result (and its row of the practice history, in the same file), the daily gift, a purchase, taking an
// achievement's reward and claiming it, learning a right answer's drawings, forgetting own patterns.
#include "course/CPlayerPrefs.h"
#include "lesson/EndGameDialog.h"
#include "platform/core/ManualWallClock.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/desktop/SqlitePracticeHistory.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/scene/Stage.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "recognition/OwnPatterns.h"
#include "rewards/ClaimDialog.h"
#include "rewards/GiftDialog.h"
#include "rewards/JobWorker.h"
#include "rewards/MyAchievements.h"
#include "rewards/PetItem.h"

#include <sqlite3.h>

#include <map>
#include <string>

namespace Orvane::StoreActions {

enum class Action { Lesson, Gift, Purchase, TakeReward, Claim, Learning, Forgetting };
constexpr Action ALL[] = {Action::Lesson, Action::Gift,     Action::Purchase,  Action::TakeReward,
                          Action::Claim,  Action::Learning, Action::Forgetting};

inline const char* Name(Action action) {
    switch (action) {
        case Action::Lesson: return "lesson result";
        case Action::Gift: return "daily gift";
        case Action::Purchase: return "purchase";
        case Action::TakeReward: return "taking an achievement's reward";
        case Action::Claim: return "claiming a taken reward";
        case Action::Learning: return "learning a right answer";
        case Action::Forgetting: return "forgetting own patterns";
    }
    return "";
}

// A drawn stroke: a slanted line, or its mirror.
inline CanonicalDigit::Strokes Line(bool mirrored) {
    std::vector<Vector3> points;
    for (int i = 0; i <= 30; ++i)
        points.push_back(
            {static_cast<float>(mirrored ? 60 - 2 * i : 2 * i), static_cast<float>(4 * i), 0.0f});
    return {points};
}

// The services a child process plays actions with, on the store at `file`.
class Player {
public:
    explicit Player(const std::filesystem::path& file)
        : store_(std::move(SqlitePreferencesStore::Open(file)).Value()),
          cipher_(CipherSettings::Load(resources_).Value().cipherSalt),
          installed_({.preferences = store_.get(),
                      .resources = &resources_,
                      .clock = &clock_,
                      .random = &random_,
                      .cipher = &cipher_,
                      .history = &history_}) {
        CPlayerPrefs::setSalt(CipherSettings::Load(resources_).Value().salt);
        OwnPatterns::Reload();
        MyAchievements& achievements = MyAchievements::instance();
        achievements.LoadFile(JobWorker::TASKS);
        achievements.UpdateData();
    }

    // The action's draws and day depend on its place in a sequence of actions only.
    void Reseed(int place) {
        random_ = SeededRandomSource(29 + static_cast<std::uint32_t>(place));
        clock_.Set(1'766'500'000.0 + 86400.0 * place);
    }

    // What an action needs before it can be played, stored on its own.
    void Prepare(Action action) {
        if (action == Action::TakeReward || action == Action::Claim)
            MyAchievements::instance().Check(MyAchievements::TaskType::NoMistake, 1, false);
        if (action == Action::Claim) Play(Action::TakeReward);  // no dialog here: the reward stays owed
        if (action == Action::Forgetting) {
            OwnPatterns::SetDigit(1, OwnPatterns::FromDrawing(Line(false), {0.0f}));
            OwnPatterns::Learn({{7, Line(true)}});
        }
    }

    void Play(Action action) {
        Node& node = stage_.SceneRoot().CreateChild(Name(action));
        switch (action) {
            case Action::Lesson:
                node.AddComponent<EndGameDialog>().Init(3, 180, {{"add", {47, 38}, false, 7.5f, 1, {{5, 6}}}},
                                                        95.0f);
                break;
            case Action::Gift: {
                GiftDialog& gift = node.AddComponent<GiftDialog>();
                gift.rewardRuby = 17;
                gift.OnClaimClick();
                break;
            }
            case Action::Purchase: {
                PetItem& item = node.AddComponent<PetItem>();
                item.price = 30;
                item.index = 2;
                item.BuyClick();
                break;
            }
            case Action::TakeReward: {
                // The first shown achievement whose reward waits, as its row's claim button takes it.
                MyAchievements& achievements = MyAchievements::instance();
                const std::vector<Achievement> waiting = achievements.GetAchievementNeedtoReceive();
                if (!waiting.empty()) achievements.TakeReward(waiting.front().id);
                break;
            }
            case Action::Claim: {
                // The claim button of each reward still owed, as the next start offers them again.
                for (const Achievement& taken : MyAchievements::instance().achievements) {
                    const std::string owed = MyAchievements::OwedKey(taken.id);
                    if (!CPlayerPrefs::HasKey(owed)) continue;
                    ClaimDialog& claim = stage_.SceneRoot().CreateChild("Claim").AddComponent<ClaimDialog>();
                    claim.onClaimClick = [owed] {
                        MyAchievements::SettleOwed(owed, CPlayerPrefs::GetInt(owed, 0), true);
                    };
                    claim.ClaimClick();
                }
                break;
            }
            case Action::Learning: OwnPatterns::Learn({{1, Line(false)}, {7, Line(true)}}); break;
            case Action::Forgetting: OwnPatterns::Forget(); break;
        }
    }

private:
    std::unique_ptr<SqlitePreferencesStore> store_;
    SqlitePracticeHistory history_{*store_};
    FileResourceReader resources_{ORVANE_RESOURCE_DIR};
    OpenSslStringCipher cipher_;
    ManualWallClock clock_{1'766'500'000.0};
    SeededRandomSource random_{29};
    ScopedServices installed_;
    Stage stage_;
};

// Every key of the file with its kind and value, as SQLite quotes them, and
// every row of the practice history under "history <n>".
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* database = nullptr;
    const auto collect = [](void* out, int, char** values, char**) {
        (*static_cast<std::map<std::string, std::string>*>(out))[values[0]] = values[1] ? values[1] : "";
        return 0;
    };
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(database, "SELECT k, quote(v) FROM kv", collect, &rows, nullptr);
        sqlite3_exec(database, "SELECT 'history ' || n, record FROM history", collect, &rows, nullptr);
    }
    sqlite3_close(database);
    return rows;
}

}  // namespace Orvane::StoreActions
