#pragma once

#include "platform/services/DerivedKeyCache.h"
#include "platform/services/StringCipher.h"

#include <array>
#include <cstdint>

namespace Orvane {

// The string cipher on the noble libraries (PBKDF2-HMAC-SHA1, AES-256-CBC,
// MD5) bundled into the page as globalThis.OrvaneCipher. Gives the same bytes
// as the OpenSSL cipher of the desktop runtimes.
class WebStringCipher final : public StringCipher {
public:
    explicit WebStringCipher(const std::array<std::uint8_t, 13>& salt);

    std::string Encrypt(std::u16string_view plain, std::string_view password) override;
    Result<std::u16string> Decrypt(std::string_view cipherText, std::string_view password) override;
    std::string Md5Hex(std::string_view bytes) override;

private:
    DerivedKeyCache keys_;
};

}  // namespace Orvane
