// Each user action killed right before each of its writes to the store
// (WriteFaults), then the store opened again: the action is there whole or
// not at all, never half (a gift's rubies without its day, a price without
// the item, a lesson's rubies without its stars).
#include "../platform/TemporaryFolder.h"
#include "../platform/WriteFaults.h"
#include "StoreActions.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using StoreActions::Action;
using WriteFaults::Ending;

using Rows = std::map<std::string, std::string>;

// The keys whose value is neither the one before nor the one after the action.
std::string Difference(const Rows& found, const Rows& before, const Rows& after) {
    std::string keys;
    Rows all = found;
    all.insert(before.begin(), before.end());
    all.insert(after.begin(), after.end());
    const auto value = [](const Rows& rows, const std::string& key) {
        const auto it = rows.find(key);
        return it == rows.end() ? std::string("absent") : it->second.substr(0, 40);
    };
    for (const auto& [key, unused] : all)
        if (value(found, key) != value(before, key) || value(found, key) != value(after, key))
            keys += key + ": " + value(before, key) + " -> " + value(found, key) +
                    " (whole: " + value(after, key) + ")\n";
    return keys;
}

TEST(ActionsSurviveKills, EachActionKilledBeforeAnyOfItsWritesIsWholeOrAbsent) {
    const LogSink previous = SetLogSink([](std::string_view) {});
    for (const Action action : StoreActions::ALL) {
        SCOPED_TRACE(StoreActions::Name(action));
        TemporaryFolder folder;
        const auto base = folder.Path() / "before.db";
        const auto file = folder.Path() / "prefs.db";
        ASSERT_EQ(WriteFaults::KilledBeforeWrite(0,
                                                 [&] {
                                                     StoreActions::Player(base).Prepare(action);
                                                     return true;
                                                 }),
                  Ending::Finished);
        const auto play = [&] {
            StoreActions::Player(file).Play(action);
            return true;
        };
        const auto fresh = [&] {
            for (const char* companion : {"", "-wal", "-shm"})
                std::filesystem::remove(file.string() + companion);
            std::filesystem::copy_file(base, file);
        };
        fresh();
        ASSERT_EQ(WriteFaults::KilledBeforeWrite(0, play), Ending::Finished);
        const auto before = StoreActions::Snapshot(base);
        const auto after = StoreActions::Snapshot(file);
        ASSERT_NE(before, after) << "the action stores something";

        int kills = 0;
        for (long write = 1;; ++write) {
            SCOPED_TRACE("killed before write " + std::to_string(write));
            fresh();
            const Ending ending = WriteFaults::KilledBeforeWrite(write, play);
            ASSERT_NE(ending, Ending::Failed);
            const auto found = StoreActions::Snapshot(file);
            EXPECT_TRUE(found == before || found == after) << Difference(found, before, after);
            if (ending == Ending::Finished) break;
            ++kills;
        }
        EXPECT_GE(kills, 1);
    }
    SetLogSink(previous);
}

}  // namespace
}  // namespace Orvane
