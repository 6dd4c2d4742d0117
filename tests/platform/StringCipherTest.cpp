/*
 * Holds the string cipher to recorded results, to round trips and to a list of inputs it must
 * refuse. Each test gets its cipher from PackagedCipher, which takes the salt from the packaged
 * settings, so the tests exercise the configuration in the resource folder. The recorded vectors
 * pin the exact output; round trips alone would still pass if encryption and decryption changed
 * together.
 */
#include "platform/core/Utf16.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Orvane {
namespace {

// A missing or malformed file makes parse throw, which fails the test instead of letting it pass
// over zero vectors.
nlohmann::json LoadVectors() {
    std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/tests/platform/cipher_vector.json");
    return nlohmann::json::parse(in);
}

OpenSslStringCipher PackagedCipher() {
    Result<CipherSettings> settings = CipherSettings::Load(FileResourceReader(ORVANE_RESOURCE_DIR));
    // EXPECT is used because an ASSERT can't return from a function that yields a value. After a
    // failed load the test is already marked failed, and the fallback array only lets it run on.
    EXPECT_TRUE(settings.Ok()) << (settings ? "" : settings.ErrorMessage());
    return OpenSslStringCipher(settings ? settings->cipherSalt : std::array<std::uint8_t, 13>{});
}

TEST(StringCipher, ReproducesTheRecordedVectorsByteForByte) {
    const nlohmann::json vectors = LoadVectors();
    OpenSslStringCipher cipher = PackagedCipher();
    for (const auto& vector : vectors["vectors"]) {
        const std::string password = vector["password"];
        const std::u16string plain = Utf16::FromUtf8(vector["plain"].get<std::string>());
        // Comparing with a stored text works only while Encrypt is deterministic: the same text,
        // password and salt must give the same output.
        EXPECT_EQ(cipher.Encrypt(plain, password), vector["cipherText"].get<std::string>()) << password;
        Result<std::u16string> back = cipher.Decrypt(vector["cipherText"].get<std::string>(), password);
        ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
        EXPECT_EQ(*back, plain);
    }
    for (const auto& digest : vectors["md5"])
        EXPECT_EQ(cipher.Md5Hex(digest["text"].get<std::string>()), digest["hex"].get<std::string>());
}

TEST(StringCipher, RoundTripsAnyUtf16Text) {
    OpenSslStringCipher cipher = PackagedCipher();
    // The sixteen-unit text is 32 bytes at two bytes a unit, so it ends exactly on a 16-byte block
    // boundary, where padding mistakes show.
    const std::u16string texts[] = {
        u"",
        u"0",
        u"-2147483648",
        u"exactly16 units!",
        u"Grüße 🦊",
        std::u16string(1000, u'x'),
        std::u16string{0xD800, 0x0000, 0xFFFF, 0xDFFF},  // lone surrogates and NUL, as masking makes them
    };
    for (const std::u16string& text : texts) {
        const std::string cipherText = cipher.Encrypt(text, "password");
        // Base64 writes every three bytes as four characters and pads the last group with '='.
        EXPECT_EQ(cipherText.size() % 4, 0u);
        Result<std::u16string> back = cipher.Decrypt(cipherText, "password");
        ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
        EXPECT_EQ(*back, text);
    }
}

TEST(StringCipher, RefusesTextThatIsNotItsCipherText) {
    OpenSslStringCipher cipher = PackagedCipher();
    const std::string good = cipher.Encrypt(u"250", "password");
    std::string flippedLastBlock = good;
    // Choosing 'B' when the character is already 'A' guarantees a real change. Character 10
    // carries bits 60 to 65, so the damage falls within the first 16 bytes.
    flippedLastBlock[10] = flippedLastBlock[10] == 'A' ? 'B' : 'A';
    // Cutting or adding four characters keeps the length a multiple of four, so a check of the
    // text length alone would not catch those cases.
    const struct {
        std::string text;
        std::string password;
        std::string why;
    } cases[] = {
        {"", "password", "empty"},
        {"250", "password", "plain number, not Base64"},
        {good.substr(0, good.size() - 4), "password", "cut short"},
        {good + "AAAA", "password", "not a whole block"},
        {"AAAAAAAAAAAAAAAAAAAAAA==", "password", "zero block with bad padding"},
        {good.substr(0, 4) + "*" + good.substr(5), "password", "character outside Base64"},
        {"=" + good.substr(1), "password", "padding in front"},
        {flippedLastBlock, "password", "tampered"},
        {good, "another password", "wrong password"},
    };
    for (const auto& c : cases) {
        Result<std::u16string> result = cipher.Decrypt(c.text, c.password);
        EXPECT_FALSE(result.Ok()) << c.why;
    }
}

}  // namespace
}  // namespace Orvane
