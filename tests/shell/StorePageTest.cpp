/*
 * Checks two plain functions without a stage: one puts an identifier into a store address, the
 * other reads the store settings from JSON text. The address tests compare whole strings, so both
 * the encoded value and the untouched rest of the template are covered. The settings tests show
 * that each value is judged alone and falls back to its own default.
 */
#include "shell/StorePage.h"
#include "shell/StoreSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace Orvane {
namespace {

// The parameter after the placeholder matters: an identifier with an unencoded ampersand would run
// into it or add parameters of its own.
constexpr const char* TEMPLATE = "https://store.example/apps/details?id={id}&hl=en";

// The identifier is a std::string rather than a C string because one case contains a zero byte.
struct EncodeCase {
    const char* name;
    std::string identifier;
    std::string url;
};

class StorePageTest : public ::testing::TestWithParam<EncodeCase> {};

// Whatever the identifier holds stays inside the one query value.
TEST_P(StorePageTest, EncodesTheIdentifierIntoTheTemplate) {
    EXPECT_EQ(StorePage::Url(TEMPLATE, GetParam().identifier), GetParam().url);
}

// Letters, digits, dots, hyphens and tildes stay as they are; other bytes become a percent sign
// and two hex digits, so a space is %20 and not a plus. A percent sign is encoded too, which turns
// "%20" into "%2520" instead of letting it pass as a space. An identifier of "{id}" becomes
// %7Bid%7D and is not filled in a second time. The UTF-8 case gives its length of 5, since the
// text would otherwise end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, StorePageTest,
    ::testing::Values(
        EncodeCase{"Plain", "org.orvane.trainer",
                   "https://store.example/apps/details?id=org.orvane.trainer&hl=en"},
        EncodeCase{"ShellCommand", R"(x"; rm -rf ~; echo ")",
                   "https://store.example/apps/details?id=x%22%3B%20rm%20-rf%20~%3B%20echo%20%22&hl=en"},
        EncodeCase{"QueryFragmentAndPath", "a&b#c/../d",
                   "https://store.example/apps/details?id=a%26b%23c%2F..%2Fd&hl=en"},
        EncodeCase{"Empty", "", "https://store.example/apps/details?id=&hl=en"},
        EncodeCase{"Placeholder", "{id}", "https://store.example/apps/details?id=%7Bid%7D&hl=en"},
        EncodeCase{"Utf8AndControl", std::string("\xC3\xA9\n\0x", 5),
                   "https://store.example/apps/details?id=%C3%A9%0A%00x&hl=en"},
        EncodeCase{"SchemeAndPercent", "javascript:alert(1)%20",
                   "https://store.example/apps/details?id=javascript%3Aalert%281%29%2520&hl=en"}),
    [](const auto& testInfo) { return testInfo.param.name; });

struct SettingsCase {
    const char* name;
    const char* json;
    std::string urlTemplate;
    std::string packageId;
};

class StoreSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

// A value that cannot serve keeps its default; the others still apply.
TEST_P(StoreSettingsTest, KeepsTheDefaultOfEachValueThatCannotServe) {
    // Parsing reports no error to the caller: even text that is not valid JSON yields usable
    // settings.
    StoreSettings settings = StoreSettings::Parse(GetParam().json);
    EXPECT_EQ(settings.urlTemplate, GetParam().urlTemplate);
    EXPECT_EQ(settings.androidPackageID, GetParam().packageId);
}

// The defaults are taken from StoreSettings itself, so changing one there needs no change in the
// cases.
const std::string DEFAULT_TEMPLATE(StoreSettings::DEFAULT_TEMPLATE);
const std::string DEFAULT_ID(StoreSettings::DEFAULT_PACKAGE_ID);

// An address template without the {id} placeholder is a valid string but could not hold an
// identifier, so it falls back while "a.b" is still accepted. A number or an array in place of a
// string falls back for that value. Text that is not an object, or that breaks off, leaves both
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Settings, StoreSettingsTest,
    ::testing::Values(SettingsCase{"Both",
                                   R"({"urlTemplate": "https://s.example/{id}", "androidPackageID": "a.b"})",
                                   "https://s.example/{id}", "a.b"},
                      SettingsCase{"NoPlaceholder",
                                   R"({"urlTemplate": "https://s.example/", "androidPackageID": "a.b"})",
                                   DEFAULT_TEMPLATE, "a.b"},
                      SettingsCase{"WrongKinds", R"({"urlTemplate": 5, "androidPackageID": ["a"]})",
                                   DEFAULT_TEMPLATE, DEFAULT_ID},
                      SettingsCase{"NotAnObject", "[1, 2]", DEFAULT_TEMPLATE, DEFAULT_ID},
                      SettingsCase{"Malformed", "{\"urlTemplate\": ", DEFAULT_TEMPLATE, DEFAULT_ID}),
    [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace Orvane
