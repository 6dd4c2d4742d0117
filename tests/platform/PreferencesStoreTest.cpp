/*
 * Runs one set of contract tests against four arrangements of preference store, then checks
 * separately what is particular to the prefixed, routed and SQLite ones. A maker builds the store
 * under test and owns what lies beneath it, and the typed fixture keeps both for the length of a
 * test. The separate tests look behind the interface, at the underlying stores or at a reopened
 * file, to see where the writes went.
 */
#include "TemporaryFolder.h"

#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/PrefixedPreferencesStore.h"
#include "platform/services/RoutedPreferences.h"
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
    // Kept in the maker, so the folder lasts as long as the store whose file is in it.
    TemporaryFolder folder;
    std::unique_ptr<PreferencesStore> Make() {
        auto store = SqlitePreferencesStore::Open(folder.Path() / "prefs.db");
        // ASSERT_TRUE returns without a value and so cannot be used in a function that returns
        // one.
        EXPECT_TRUE(store.Ok()) << (store ? "" : store.ErrorMessage());
        return std::move(store).Value();
    }
};

// A view under a prefix of a store that holds other keys too.
struct PrefixedStoreMaker {
    MemoryPreferencesStore base;
    std::unique_ptr<PreferencesStore> Make() {
        base.SetInt("other", 1);
        // This key is the beginning of the prefix but not the whole of it. A view that matched
        // loosely would list it, while the contract expects a new store to have no keys.
        base.SetInt("learner-", 2);
        return std::make_unique<PrefixedPreferencesStore>(base, "learner-1:");
    }
};
// Two stores behind one: keys from "d" on to the device's, "r" reserved, the rest to the learner's.
struct RoutedStoreMaker {
    MemoryPreferencesStore device;
    SqliteStoreMaker learnerFile;
    // Needs learnerFile, so it must be declared after it; it is also destroyed first, while the
    // folder still exists.
    std::unique_ptr<PreferencesStore> learner = learnerFile.Make();
    std::unique_ptr<PreferencesStore> Make() {
        // With this rule the contract's "dc" and "dd" go to the memory store and its other keys to
        // SQLite, so a sorted key list has to be merged from both. No contract key starts with
        // "r", since a reserved one would be missing from the list.
        return std::make_unique<RoutedPreferences>(device, *learner, [](std::string_view key) {
            using Place = RoutedPreferences::Place;
            return key.starts_with("r")   ? Place::Reserved
                   : key.starts_with("d") ? Place::Device
                                          : Place::Learner;
        });
    }
};

template <typename Maker>
class PreferencesStoreContract : public ::testing::Test {
protected:
    Maker maker;
    // Declared after maker, because it is made by it and may refer to stores inside it.
    std::unique_ptr<PreferencesStore> made = maker.Make();
};

using Makers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker, PrefixedStoreMaker, RoutedStoreMaker>;
TYPED_TEST_SUITE(PreferencesStoreContract, Makers);

TYPED_TEST(PreferencesStoreContract, KeepsEachKindInItsOwnSlot) {
    // The fixture is a template, so its members can be reached only through this->.
    PreferencesStore& store = *this->made;
    store.SetInt("int", std::numeric_limits<std::int32_t>::min());
    store.SetFloat("float", 0.1f);
    // The length is given because the text contains a zero byte, where a plain literal would end
    // after "a". The byte 0xff checks that text need not be valid UTF-8.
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
    // Deleting a key that does not exist must do nothing and leave the others alone.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
}

TYPED_TEST(PreferencesStoreContract, ListsEveryKeyInByteOrderWritesOfATransactionIncluded) {
    PreferencesStore& store = *this->made;
    using Keys = std::vector<std::string>;
    EXPECT_EQ(store.Keys(), Keys{});
    store.SetInt("b", 1);
    store.SetString(std::string("a\0z", 3), "x");
    store.SetFloat("dc", 0.5f);
    // The zero byte does not cut the key short, and "a" sorts before "b" whatever follows it.
    EXPECT_EQ(store.Keys(), (Keys{std::string("a\0z", 3), "b", "dc"}));
    store.BeginTransaction();
    store.DeleteKey("b");
    store.SetInt("e", 4);
    EXPECT_EQ(store.Keys(), (Keys{std::string("a\0z", 3), "dc", "e"}));
    store.DeleteAll();
    // Written after DeleteAll in the same transaction, so it must survive: the changes count in
    // the order they were made.
    store.SetInt("dd", 5);
    EXPECT_EQ(store.Keys(), Keys{"dd"});
    EXPECT_TRUE(store.CommitTransaction());
    EXPECT_EQ(store.Keys(), Keys{"dd"});
}

TEST(PrefixedPreferencesStore, SeesAndDeletesOnlyTheKeysUnderItsPrefix) {
    MemoryPreferencesStore base;
    base.SetInt("coins", 1);
    base.SetInt("learner-2:coins", 2);
    PrefixedPreferencesStore view(base, "learner-1:");
    view.SetInt("coins", 3);
    // The base holds the full key, while the view lists it without the prefix.
    EXPECT_EQ(base.GetInt("learner-1:coins"), 3);
    EXPECT_EQ(view.Keys(), std::vector<std::string>{"coins"});
    view.DeleteAll();
    EXPECT_EQ(base.Keys(), (std::vector<std::string>{"coins", "learner-2:coins"}));
}

TEST(RoutedPreferences, SendsEachKeyToItsStoreAndDeleteAllKeepsTheReservedOnes) {
    MemoryPreferencesStore device, first, second;
    using Place = RoutedPreferences::Place;
    RoutedPreferences routed(device, first, [](std::string_view key) {
        return key == "roster" ? Place::Reserved : key == "sound" ? Place::Device : Place::Learner;
    });
    // Written to the device store directly, since the routed one leaves "roster" out of its keys.
    device.SetString("roster", "kept");
    routed.SetInt("sound", 0);
    routed.SetInt("coins", 10);
    EXPECT_EQ(device.GetInt("sound"), 0);
    EXPECT_EQ(first.GetInt("coins"), 10);
    EXPECT_FALSE(device.HasKey("coins"));
    EXPECT_EQ(routed.Keys(), (std::vector<std::string>{"coins", "sound"})) << "the reserved key is left out";

    // Only the learner's side is exchanged: "coins" is now looked up in the empty second store,
    // while "sound" still comes from the device.
    routed.SetLearner(second);
    EXPECT_FALSE(routed.HasKey("coins"));
    EXPECT_EQ(routed.GetInt("sound"), 0) << "the device's keys stay";
    routed.SetInt("coins", 20);
    routed.DeleteAll();
    EXPECT_EQ(second.Count(), 0u);
    EXPECT_EQ(first.GetInt("coins"), 10) << "another learner's store is never touched";
    // DeleteAll has removed "sound" from the device store as well, and only the reserved key
    // remains.
    EXPECT_EQ(device.Keys(), std::vector<std::string>{"roster"});
}

TEST(SqlitePreferencesStore, KeepsValuesAndKindsAcrossReopening) {
    TemporaryFolder folder;
    // Nothing in this test creates "nested", so Open has to make the missing folder.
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
    // Quotes and SQL in a key or a text must come back unchanged, which fails if they are pasted
    // into a statement.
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
    // Written past the store, straight into its table. The number is 2^40 + 1, whose low 32 bits
    // are 1, so a getter that cut it would answer a believable 1.
    ASSERT_EQ(sqlite3_exec(database, "UPDATE kv SET v = 1099511627777 WHERE k = 'coins'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    auto store = SqlitePreferencesStore::Open(file);
    ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
    // The key still counts as present; only its value cannot be given as an int.
    EXPECT_TRUE((*store)->HasKey("coins"));
    EXPECT_EQ((*store)->GetInt("coins"), std::nullopt);
}

TEST(SqlitePreferencesStore, ATextFileInItsPlaceIsKeptAsideAndAFreshStoreOpens) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.db";
    const std::string text = "this is not an SQLite database, just text that is long enough to have a header";
    // The temporary stream is closed at the end of this statement, so the whole text is in the
    // file before Open looks at it.
    std::ofstream(file) << text;
    auto store = SqlitePreferencesStore::Open(file);
    ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
    std::ifstream kept((*store)->RestoredFrom());
    // The file set aside must hold the text unchanged, as it may be the only copy of something.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), text);
    EXPECT_EQ((*store)->IntegrityCheck(), "ok");
    EXPECT_EQ(StartNotices::Take().size(), 1u);
}

}  // namespace
}  // namespace Orvane
