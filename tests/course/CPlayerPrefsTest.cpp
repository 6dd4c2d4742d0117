/*
 * Writes values through CPlayerPrefs and looks at what lands in the store, or plants text in the
 * store and looks at what CPlayerPrefs makes of it. Bools, ints and strings are probed for the
 * cipher and mask switches, while doubles, longs and floats are checked as plain number text. The
 * switches and the salt are static state shared by the tests, so a test turns on what it needs and
 * the fixture puts the starting values back before the next one. A failed read must give the
 * default, clear the ok flag, log a line and leave the stored text alone.
 */
#include "PrefsTestServices.h"

#include "../platform/CommaDecimalLocale.h"
#include "platform/core/NumberText.h"
#include "platform/core/Utf16.h"

#include <limits>

namespace Orvane {
namespace {

using CPlayerPrefsTest = PrefsTestServices;

// The stored int is compared with exactly 1, so 2 and -1 read as false even when the default is
// true. The default counts only when the key is absent.
TEST_F(CPlayerPrefsTest, GetBoolIsTrueOnlyForAStoredOne) {
    const struct {
        std::optional<int> stored;
        bool defaultValue;
        bool expected;
    } cases[] = {
        {1, false, true},  {2, true, false},           {0, true, false},
        {-1, true, false}, {std::nullopt, true, true}, {std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        // Without this the two absent-key rows would still find the -1 stored by the row before
        // them.
        store.DeleteAll();
        if (c.stored) store.SetInt("flag", *c.stored);
        EXPECT_EQ(CPlayerPrefs::GetBool("flag", c.defaultValue), c.expected) << c.stored.value_or(-99);
    }
    CPlayerPrefs::SetBool("flag", true);
    EXPECT_EQ(store.GetInt("flag"), 1);
}

// An absent key and an unreadable text both give 5.5, and only the flag tells them apart: true for
// absent, false for unreadable. Empty text is a third case, a successful read of 0.0 that ignores
// the default.
TEST_F(CPlayerPrefsTest, GetDoubleOfEmptyTextIsZeroAndOfAbsentKeyTheDefault) {
    const struct {
        std::optional<std::string> stored;
        double expected;
        bool ok;
    } cases[] = {
        {"", 0.0, true},     {std::nullopt, 5.5, true}, {"59.9", 59.9, true}, {"-1e-5", -1e-5, true},
        {"abc", 5.5, false}, {"1,5", 5.5, false},       {" 1", 5.5, false},
    };
    for (const auto& c : cases) {
        store.DeleteAll();
        if (c.stored) store.SetString("d", *c.stored);
        // Starts as the opposite of the expected flag, so a read that never writes it fails the
        // check.
        bool ok = !c.ok;
        EXPECT_EQ(CPlayerPrefs::GetDouble("d", 5.5, &ok), c.expected) << c.stored.value_or("(absent)");
        EXPECT_EQ(ok, c.ok) << c.stored.value_or("(absent)");
        if (c.stored) {
            EXPECT_EQ(store.GetString("d"), *c.stored) << "a failed read leaves the stored text";
        }
    }
}

// Both switches are on, yet the stored text must equal the bare output of FormatDouble, which
// shows that neither cipher nor mask touches doubles.
TEST_F(CPlayerPrefsTest, DoublesRoundTripAndStayPlainWhateverTheSwitches) {
    CPlayerPrefs::useRijndael(true);
    CPlayerPrefs::useXor(true);
    // The values need many digits or a large exponent. 1.0 / 3.0 has no finite decimal form, so
    // the text must carry enough digits for the exact comparison below to hold.
    for (double value : {0.1, 1766500000.123456789, -0.0, 1.0 / 3.0, std::numeric_limits<double>::max()}) {
        CPlayerPrefs::SetDouble("t", value);
        EXPECT_EQ(store.GetString("t"), NumberText::FormatDouble(value));
        EXPECT_EQ(CPlayerPrefs::GetDouble("t"), value);
    }
}

TEST_F(CPlayerPrefsTest, NumberTextsThatDoNotParseAreReportedAndKept) {
    store.SetString("long", "12x");
    store.SetString("float", "1,5");
    bool ok = true;
    EXPECT_EQ(CPlayerPrefs::GetLong("long", 7, &ok), 7);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CPlayerPrefs::GetFloat("float", 2.0f, &ok), 2.0f);
    EXPECT_FALSE(ok);
    EXPECT_EQ(store.GetString("long"), "12x");
    EXPECT_EQ(store.GetString("float"), "1,5");
    // One line for each of the two failed reads. The assertion stops the test here because the
    // next line indexes the first entry.
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("\"long\""), std::string::npos) << logLines[0];

    // The flag is still false from the failed float read, so a true afterwards shows that an
    // absent key sets it as a success.
    EXPECT_EQ(CPlayerPrefs::GetLong("absent", -3, &ok), -3);
    EXPECT_TRUE(ok);
    // A good write replaces the unreadable "12x". The minimum has no positive counterpart in 64
    // bits, so parsing the digits first and negating afterwards would overflow.
    CPlayerPrefs::SetLong("long", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(CPlayerPrefs::GetLong("long"), std::numeric_limits<std::int64_t>::min());
}

TEST_F(CPlayerPrefsTest, NumbersIgnoreTheDevicesNumberFormat) {
    CPlayerPrefs::SetFloat("written before", 0.5f);
    // Named, so that it lives to the end of the test and covers the reads and writes below. The
    // value above was written before it existed and must still read back.
    const CommaDecimalLocale german;
    EXPECT_EQ(CPlayerPrefs::GetFloat("written before"), 0.5f);
    CPlayerPrefs::SetFloat("volume", 0.75f);
    CPlayerPrefs::SetDouble("time", 1234.5);
    CPlayerPrefs::SetLong("big", 1234567);
    // The stored text keeps a point and has no digit grouping, whatever the locale, so a store
    // written under one locale stays readable under another.
    EXPECT_EQ(store.GetString("volume"), "0.75");
    EXPECT_EQ(store.GetString("time"), "1234.5");
    EXPECT_EQ(store.GetString("big"), "1234567");
    EXPECT_EQ(CPlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(CPlayerPrefs::GetDouble("time"), 1234.5);
    EXPECT_EQ(CPlayerPrefs::GetLong("big"), 1234567);
    EXPECT_EQ(CPlayerPrefs::GetFloat("absent", 2.5f), 2.5f);
}

TEST_F(CPlayerPrefsTest, TheCipherStoresBase64TextThatMatchesTheRecordedVector) {
    CPlayerPrefs::useRijndael(true);
    CPlayerPrefs::SetInt("coins", 250);
    // With the cipher on, an int is stored as text under the same key, so asking the store for an
    // int finds none.
    EXPECT_EQ(store.GetInt("coins"), std::nullopt);
    EXPECT_EQ(store.GetString("coins"), "fWCqgoqnuB8d5i7MGsZH/g==");  // tests/platform/cipher_vector.json
    EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 250);
    CPlayerPrefs::SetString("name", "Grüße 🦊");
    EXPECT_EQ(CPlayerPrefs::GetString("name"), "Grüße 🦊");
    // The switch is consulted on each read: with it off, the enciphered text is no longer turned
    // back into the name.
    CPlayerPrefs::useRijndael(false);
    EXPECT_NE(CPlayerPrefs::GetString("name"), "Grüße 🦊");
    EXPECT_EQ(CPlayerPrefs::hashSum("coins739151"), "13af218982b00c3dfd02e9c42f9e931a");
}

// Each row plants a text under "coins" that doesn't decipher there. Both the int and the string
// read must answer their defaults, and the planted text must survive both reads.
TEST_F(CPlayerPrefsTest, TamperedCipherTextIsReportedAndKept) {
    CPlayerPrefs::useRijndael(true);
    CPlayerPrefs::SetInt("coins", 250);
    CPlayerPrefs::SetString("not a number", "abc");
    // Valid cipher text, but made for the key "not a number". Planted under "coins" it must fail,
    // so the key name takes part in the enciphering and entries can't be swapped.
    const std::string wrongKey = *store.GetString("not a number");
    const struct {
        const char* why;
        std::string stored;
    } cases[] = {
        {"plain number", "250"},
        {"tampered", "gWCqgoqnuB8d5i7MGsZH/g=="},
        {"empty", ""},
        {"enciphered under another key", wrongKey},
    };
    for (const auto& c : cases) {
        store.SetString("coins", c.stored);
        bool ok = true;
        EXPECT_EQ(CPlayerPrefs::GetInt("coins", -1, &ok), -1) << c.why;
        EXPECT_FALSE(ok) << c.why;
        EXPECT_EQ(CPlayerPrefs::GetString("coins", "fallback", &ok), "fallback") << c.why;
        EXPECT_FALSE(ok) << c.why;
        EXPECT_EQ(store.GetString("coins"), c.stored) << c.why;
    }
    // Valid cipher text of a text that is not a number.
    CPlayerPrefs::SetString("coins", "abc");
    bool ok = true;
    // Deciphering succeeds this time and the number parse fails, so GetInt has a second way to
    // reach its default.
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", -1, &ok), -1);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(logLines.empty());
}

TEST_F(CPlayerPrefsTest, MaskedIntsRoundTripForTheExtremes) {
    const int values[] = {
        std::numeric_limits<int>::min(),     std::numeric_limits<int>::min() + 1, -1, 0, 1, 12345,
        std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()};
    // Extreme salts are paired with extreme values, so the mask has to be reversible over the
    // whole int range, sign bit included, with and without the cipher on top.
    for (int salt : {739151, 0, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        CPlayerPrefs::setSalt(salt);
        for (bool rijndael : {false, true}) {
            CPlayerPrefs::useXor(true);
            CPlayerPrefs::useRijndael(rijndael);
            for (int value : values) {
                CPlayerPrefs::SetInt("score_topic1", value);
                EXPECT_EQ(CPlayerPrefs::GetInt("score_topic1"), value)
                    << "salt " << salt << " rijndael " << rijndael;
            }
        }
    }
    // The cipher must be off for the check below. With it on, the store would hold text, its
    // GetInt would answer nullopt, and the comparison would pass without showing any masking. The
    // mask switch is still on from the loop.
    CPlayerPrefs::useRijndael(false);
    CPlayerPrefs::setSalt(739151);
    CPlayerPrefs::SetInt("k", 12345);
    EXPECT_NE(store.GetInt("k"), 12345) << "masking changes what is stored";
    EXPECT_EQ(CPlayerPrefs::GetInt("absent", 17), 17) << "an absent key's default is never unmasked";
}

TEST_F(CPlayerPrefsTest, MaskedTextsRoundTripForEveryCodeUnit) {
    std::u16string every;
    // Stops before 0xD800 and resumes at 0xE000, because a lone surrogate is not valid UTF-16 and
    // has no UTF-8 form. Zero is left out too. The counter is 32 bits wide since a 16-bit one
    // would wrap past 0xFFFF and the second loop would never end.
    for (char32_t unit = 1; unit < 0xD800; ++unit) every += static_cast<char16_t>(unit);
    for (char32_t unit = 0xE000; unit <= 0xFFFF; ++unit) every += static_cast<char16_t>(unit);
    // Adds the one proper surrogate pair, 0xD83E 0xDD8A, which brings the text to 63489 code
    // units.
    every += u"\U0001F98A";
    const std::string texts[] = {"", "hello", "Grüße", Utf16::ToUtf8(every)};
    CPlayerPrefs::useXor(true);
    for (bool rijndael : {false, true}) {
        CPlayerPrefs::useRijndael(rijndael);
        for (const std::string& text : texts) {
            CPlayerPrefs::SetString("name", text);
            EXPECT_EQ(CPlayerPrefs::GetString("name"), text)
                << "rijndael " << rijndael << " length " << text.size();
        }
    }
}

TEST_F(CPlayerPrefsTest, AbsentKeysAnswerTheDefaultAndWriteNothing) {
    EXPECT_EQ(CPlayerPrefs::GetInt("a", 4), 4);
    EXPECT_EQ(CPlayerPrefs::GetInt("a"), 0);
    EXPECT_EQ(CPlayerPrefs::GetString("a", "x"), "x");
    EXPECT_EQ(CPlayerPrefs::GetFloat("a", 1.25f), 1.25f);
    EXPECT_EQ(CPlayerPrefs::GetDouble("a", 2.5), 2.5);
    // Five reads of an absent key have run by now, and a default written back by one of them would
    // show up here.
    EXPECT_EQ(store.Count(), 0u);
    CPlayerPrefs::SetInt("a", 1);
    CPlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(CPlayerPrefs::HasKey("a"));
}

}  // namespace
}  // namespace Orvane
