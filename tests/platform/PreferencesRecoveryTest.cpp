#include "DamagedDatabase.h"
#include "TemporaryFolder.h"

#include "platform/core/Log.h"
#include "platform/services/StartNotices.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using DamagedDatabase::Damage;

struct Case {
    const char* name;
    Damage damage;
    int fewestKept;  // of the 3 x DamagedDatabase::KEYS keys
    int mostKept;
};

// A damaged store opens as a fresh file holding what could be read; the
// damaged file stays beside it byte for byte, and the grown-up gets one notice.
TEST(PreferencesRecovery, ADamagedFileIsKeptAsideAndItsReadableRowsCarried) {
    const Case cases[] = {
        {"emptied", Damage::Emptied, 0, 0},
        // Half the pages are gone: the keys on the pages before the cut come back.
        {"truncated", Damage::Truncated, DamagedDatabase::KEYS / 2, 3 * DamagedDatabase::KEYS - 1},
        // The pages are all there; a sound header makes them readable again.
        {"garbled header", Damage::GarbledHeader, 3 * DamagedDatabase::KEYS, 3 * DamagedDatabase::KEYS},
        {"damaged page", Damage::DamagedPage, DamagedDatabase::KEYS, 3 * DamagedDatabase::KEYS - 1},
        {"kv table of another shape", Damage::WrongTableShape, 3 * DamagedDatabase::KEYS,
         3 * DamagedDatabase::KEYS},
    };
    const LogSink previous = SetLogSink([](std::string_view) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const auto file = folder.Path() / "preferences.db";
        DamagedDatabase::Fill(file);
        DamagedDatabase::Apply(file, c.damage);
        const std::string damaged = DamagedDatabase::Bytes(file);
        StartNotices::Take();

        auto store = SqlitePreferencesStore::Open(file);
        ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
        const std::filesystem::path aside = (*store)->RestoredFrom();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(aside.parent_path(), folder.Path());
        EXPECT_EQ(aside.filename().string().rfind("preferences.db.damaged-", 0), 0u) << aside;
        EXPECT_EQ(DamagedDatabase::Bytes(aside), damaged);
        EXPECT_EQ((*store)->IntegrityCheck(), "ok");

        // Every value carried is the one written, with its kind.
        int kept = 0;
        for (int i = 0; i < DamagedDatabase::KEYS; ++i) {
            const auto row = DamagedDatabase::Row(i);
            if (const auto stars = (*store)->GetInt(row.star)) kept += *stars == row.stars;
            if (const auto note = (*store)->GetString(row.note)) kept += *note == row.text;
            if (const auto volume = (*store)->GetFloat(row.volume)) kept += *volume == row.volumeValue;
        }
        EXPECT_GE(kept, c.fewestKept);
        EXPECT_LE(kept, c.mostKept);
        const std::vector<std::string> notices = StartNotices::Take();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0], StartNotices::PROGRESS_RESTORED);

        // The restored store is an ordinary one from then on: it writes, and opens again without a rescue.
        (*store)->SetInt("total_score", 5);
        store = Error{"closed"};
        auto reopened = SqlitePreferencesStore::Open(file);
        ASSERT_TRUE(reopened.Ok()) << reopened.ErrorMessage();
        EXPECT_TRUE((*reopened)->RestoredFrom().empty());
        EXPECT_EQ((*reopened)->GetInt("total_score"), 5);
        EXPECT_TRUE(StartNotices::Take().empty());
    }
    SetLogSink(previous);
}

TEST(PreferencesRecovery, ASoundFileIsLeftAsItIs) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    DamagedDatabase::Fill(file);
    StartNotices::Take();
    auto store = SqlitePreferencesStore::Open(file);
    ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
    EXPECT_TRUE((*store)->RestoredFrom().empty());
    EXPECT_EQ((*store)->GetInt(DamagedDatabase::Row(7).star), 3);
    EXPECT_TRUE(StartNotices::Take().empty());
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files += entry.path().filename().string().find("damaged") != std::string::npos;
    EXPECT_EQ(files, 0);
}

}  // namespace
}  // namespace Orvane
