/*
 * Checks the patterns a user teaches, which are stored under one preferences key and added to the
 * packaged set for reading. SetDigit writes to the current store, ReadingSet joins the packaged
 * and taught patterns, and Reload drops the cached copy so that the next call reads the store
 * again. That cache is shared by the whole process, so each test ends with Forget. The tests cover
 * the order and names of taught digits, the switch to another store, and damaged stored values.
 */
#include "recognition/OwnPatterns.h"

#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/PatternFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

// The number and name are left blank because SetDigit fills them in. Different shifts give unequal
// drawings, so a test can tell which one was kept.
NumberData Drawing(float shift) {
    return {0, "", {{-16.0f, shift}, {0.0f, 8.0f}, {16.0f, -8.0f}}, {{8.0f, -16.0f}, {shift, 16.0f}}};
}

class OwnPatternsTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so Forget still finds the store in place.
    ~OwnPatternsTest() override { OwnPatterns::Forget(); }  // the next store here starts clean

    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    MemoryPreferencesStore store;
    // Declared last and so destroyed first: it points to the two members above, which must outlive
    // it.
    ScopedServices services{{.preferences = &store, .resources = &resources}};
};

TEST_F(OwnPatternsTest, TaughtDigitsFollowThePackagedSetAndSurviveAReload) {
    const auto packaged = PackagedPatterns::Shared();
    EXPECT_EQ(OwnPatterns::ReadingSet(), packaged) << "nothing taught: the packaged set itself";

    OwnPatterns::SetDigit(7, {Drawing(1.0f)});
    OwnPatterns::SetDigit(3, {Drawing(2.0f)});
    OwnPatterns::SetDigit(7, {Drawing(3.0f)});  // writing a digit again replaces it
    const auto reading = OwnPatterns::ReadingSet();
    const std::uint64_t version = OwnPatterns::Version();
    EXPECT_EQ(OwnPatterns::ReadingSet(), reading) << "no change, no rebuild";
    EXPECT_EQ(OwnPatterns::Version(), version);

    const std::vector<NumberData>& all = reading->NumberDatas();
    // Three calls add only two patterns, because the second drawing of 7 replaces the first.
    ASSERT_EQ(all.size(), packaged->NumberDatas().size() + 2);
    EXPECT_TRUE(std::equal(packaged->NumberDatas().begin(), packaged->NumberDatas().end(), all.begin()));
    NumberData three = Drawing(2.0f), seven = Drawing(3.0f);
    three.number = 3;
    three.name = "3-own-0";
    seven.number = 7;
    seven.name = "7-own-0";
    // Taught patterns are ordered by digit, not by when they were taught: 3 comes before 7
    // although 7 was written first.
    EXPECT_EQ(all.end()[-2], three);
    EXPECT_EQ(all.end()[-1], seven);

    // Stored in the pattern-file format, read back by a fresh cache.
    EXPECT_EQ(*store.GetString(OwnPatterns::KEY), OwnPatterns::Serialise({three, seven}));
    OwnPatterns::Reload();
    EXPECT_EQ(OwnPatterns::Patterns(), (std::vector<NumberData>{three, seven}));
    // The contents are equal but the object is new, so holders of the old set can tell that it was
    // rebuilt.
    EXPECT_NE(OwnPatterns::ReadingSet(), reading);

    OwnPatterns::Forget();
    EXPECT_FALSE(store.HasKey(OwnPatterns::KEY));
    EXPECT_EQ(OwnPatterns::ReadingSet(), packaged);
}

TEST_F(OwnPatternsTest, AnotherStoreHasItsOwnPatterns) {
    OwnPatterns::SetDigit(4, {Drawing(1.0f)});
    MemoryPreferencesStore other;
    {
        // Only the store is swapped, and Reload is not called: the cache itself has to notice that
        // the current store has changed, both here and when the scope ends.
        const ScopedServices elsewhere(
            ScopedServices::CurrentWith([&](auto& set) { set.preferences = &other; }));
        EXPECT_TRUE(OwnPatterns::Patterns().empty());
    }
    EXPECT_EQ(OwnPatterns::Patterns().size(), 1u);
}

// Text that is not a JSON array gives no patterns at all. Within an array only the bad entries are
// dropped: the bare 17, the number 12, which is no digit, and the entry whose x goes from 16 back
// to 0. Two equal good entries are both kept.
TEST_F(OwnPatternsTest, DamagedValuesAreIgnoredEntryByEntry) {
    NumberData good = Drawing(1.0f);
    good.number = 5;
    good.name = "5-own-0";
    const std::string entry = PatternFile::Write(good);
    const struct {
        std::string stored;
        size_t kept;
    } cases[] = {
        {"not json", 0},
        {"{\"number\":5}", 0},
        {"[]", 0},
        {"[" + entry + ",17,{\"number\":12,\"name\":\"12-x\",\"finalX\":[],\"finalY\":[]}]", 1},
        {"[{\"number\":1,\"name\":\"1-x\",\"finalX\":[{\"x\":16,\"y\":0},{\"x\":0,\"y\":0}],\"finalY\":[]}," +
             entry + "]",
         1},
        {"[" + entry + "," + entry + "]", 2},
    };
    for (const auto& c : cases) {
        store.SetString(OwnPatterns::KEY, c.stored);
        // The value was written behind the cache's back, so without this call the patterns of the
        // previous case could still be returned.
        OwnPatterns::Reload();
        EXPECT_EQ(OwnPatterns::Patterns().size(), c.kept) << c.stored;
        for (const NumberData& kept : OwnPatterns::Patterns()) EXPECT_EQ(kept, good) << c.stored;
    }
    store.SetInt(OwnPatterns::KEY, 3);  // a value of another kind reads as absent
    OwnPatterns::Reload();
    EXPECT_TRUE(OwnPatterns::Patterns().empty());
}

}  // namespace
}  // namespace Orvane
