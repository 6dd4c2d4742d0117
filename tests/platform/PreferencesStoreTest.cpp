#include "TemporaryFolder.h"

#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/StartNotices.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <limits>
#include <memory>

namespace Orvane {
namespace {

// Both stores keep one contract; the SQLite one is also checked across reopening.
struct MemoryStoreMaker {
    std::unique_ptr<PreferencesStore> Make() { return std::make_unique<MemoryPreferencesStore>(); }
};
struct SqliteStoreMaker {
    TemporaryFolder folder;
    std::unique_ptr<PreferencesStore> Make() {
        auto store = SqlitePreferencesStore::Open(folder.Path() / "prefs.db");
        EXPECT_TRUE(store.Ok()) << (store ? "" : store.ErrorMessage());
        return std::move(store).Value();
    }
};

template <typename Maker>
class PreferencesStoreContract : public ::testing::Test {
protected:
    Maker maker;
    std::unique_ptr<PreferencesStore> made = maker.Make();
};

using Makers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(PreferencesStoreContract, Makers);

TYPED_TEST(PreferencesStoreContract, KeepsEachKindInItsOwnSlot) {
    PreferencesStore& store = *this->made;
    store.SetInt("int", std::numeric_limits<std::int32_t>::min());
    store.SetFloat("float", 0.1f);
    store.SetString("text", std::string("a\0b\xff", 4));
    EXPECT_EQ(store.GetInt("int"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_EQ(store.GetString("text"), std::string("a\0b\xff", 4));
    // Another kind's getter answers absent, while the key is present.
    EXPECT_EQ(store.GetString("int"), std::nullopt);
    EXPECT_EQ(store.GetInt("float"), std::nullopt);
    EXPECT_EQ(store.GetFloat("text"), std::nullopt);
    EXPECT_TRUE(store.HasKey("int"));
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), std::nullopt);
}

TYPED_TEST(PreferencesStoreContract, AWriteReplacesValueAndKind) {
    PreferencesStore& store = *this->made;
    store.SetInt("k", 5);
    store.SetString("k", "five");
    EXPECT_EQ(store.GetInt("k"), std::nullopt);
    EXPECT_EQ(store.GetString("k"), "five");
    store.SetString("", "empty key is a key");
    EXPECT_EQ(store.GetString(""), "empty key is a key");
}

TYPED_TEST(PreferencesStoreContract, DeletesOneOrAllKeys) {
    PreferencesStore& store = *this->made;
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
}

TEST(SqlitePreferencesStore, KeepsValuesAndKindsAcrossReopening) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "nested" / "prefs.db";
    {
        auto store = SqlitePreferencesStore::Open(file);
        ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
        (*store)->SetInt("coins", 250);
        (*store)->SetFloat("volume", 0.75f);
        (*store)->SetString("name' OR 1=1; --", "quotes ' and \" stay data");
    }
    auto store = SqlitePreferencesStore::Open(file);
    ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
    EXPECT_EQ((*store)->GetInt("coins"), 250);
    EXPECT_EQ((*store)->GetFloat("volume"), 0.75f);
    EXPECT_EQ((*store)->GetString("name' OR 1=1; --"), "quotes ' and \" stay data");
    EXPECT_EQ((*store)->IntegrityCheck(), "ok");
}

TEST(SqlitePreferencesStore, AnIntegerPast32BitsReadsAsAbsentNotCut) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.db";
    {
        auto store = SqlitePreferencesStore::Open(file);
        ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
        (*store)->SetInt("coins", 1);
    }
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, "UPDATE kv SET v = 1099511627777 WHERE k = 'coins'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    auto store = SqlitePreferencesStore::Open(file);
    ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
    EXPECT_TRUE((*store)->HasKey("coins"));
    EXPECT_EQ((*store)->GetInt("coins"), std::nullopt);
}

TEST(SqlitePreferencesStore, ATextFileInItsPlaceIsKeptAsideAndAFreshStoreOpens) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.db";
    const std::string text = "this is not an SQLite database, just text that is long enough to have a header";
    std::ofstream(file) << text;
    auto store = SqlitePreferencesStore::Open(file);
    ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
    std::ifstream kept((*store)->RestoredFrom());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), text);
    EXPECT_EQ((*store)->IntegrityCheck(), "ok");
    EXPECT_EQ(StartNotices::Take().size(), 1u);
}

}  // namespace
}  // namespace Orvane
