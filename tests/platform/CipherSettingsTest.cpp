/*
 * Checks that the packaged cipher settings load with the expected values and that a bad text is
 * refused with a useful message. Load fetches the text through a resource reader, while Parse
 * takes the text and a name for its source, so the bad cases need no files.
 */
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(CipherSettings, LoadsThePackagedValues) {
    Result<CipherSettings> settings = CipherSettings::Load(FileResourceReader(ORVANE_RESOURCE_DIR));
    ASSERT_TRUE(settings.Ok()) << settings.ErrorMessage();
    EXPECT_EQ(settings->salt, 739151);
    EXPECT_EQ(settings->cipherSalt[0], 0x5a);
    EXPECT_EQ(settings->cipherSalt[12], 0xc4);
}

TEST(CipherSettings, ReportsWhatIsWrongWithABadFile) {
    // Each row pairs a text with a fragment its error must contain. 2147483648 is one above the
    // largest signed 32-bit integer, and the last row has the full 26 digits but ends in "g",
    // which is no hex digit.
    const struct {
        const char* json;
        const char* fault;
    } cases[] = {
        {"not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"cipherSalt": "5a13c9e07b42d68f91e3a0b7c4"})", "\"salt\""},
        {R"({"salt": "1", "cipherSalt": "5a13c9e07b42d68f91e3a0b7c4"})", "\"salt\""},
        {R"({"salt": 1.5, "cipherSalt": "5a13c9e07b42d68f91e3a0b7c4"})", "\"salt\""},
        {R"({"salt": 2147483648, "cipherSalt": "5a13c9e07b42d68f91e3a0b7c4"})", "32 bits"},
        {R"({"salt": 1})", "\"cipherSalt\""},
        {R"({"salt": 1, "cipherSalt": "5a13"})", "\"cipherSalt\""},
        {R"({"salt": 1, "cipherSalt": "5a13c9e07b42d68f91e3a0b7cg"})", "\"cipherSalt\""},
    };
    for (const auto& c : cases) {
        Result<CipherSettings> settings = CipherSettings::Parse(c.json, "settings/cipher");
        ASSERT_FALSE(settings.Ok()) << c.json;
        // The message has to name the source given to Parse as well as the fault.
        EXPECT_NE(settings.ErrorMessage().find("settings/cipher"), std::string::npos)
            << settings.ErrorMessage();
        EXPECT_NE(settings.ErrorMessage().find(c.fault), std::string::npos) << settings.ErrorMessage();
    }
}

}  // namespace
}  // namespace Orvane
