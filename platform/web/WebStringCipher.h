#pragma once

#include "platform/StringCipher.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace Orvane {

// The string cipher on the noble libraries (PBKDF2-HMAC-SHA1, AES-256-CBC,
// MD5) bundled into the page as globalThis.OrvaneCipher. Gives the same bytes
// as the OpenSSL cipher of the desktop runtimes. The derived key and IV are
// kept per password for the life of the object.
class WebStringCipher final : public StringCipher {
public:
    explicit WebStringCipher(const std::array<std::uint8_t, 13>& salt) : salt_(salt) {}

    std::string Encrypt(std::u16string_view plain, std::string_view password) override;
    Result<std::u16string> Decrypt(std::string_view cipherText, std::string_view password) override;
    std::string Md5Hex(std::string_view bytes) override;

private:
    // 32 bytes of AES-256 key followed by 16 bytes of IV.
    using KeyAndIv = std::array<std::uint8_t, 48>;
    const KeyAndIv& Derive(std::string_view password);

    std::array<std::uint8_t, 13> salt_;
    std::map<std::string, KeyAndIv, std::less<>> derived_;
};

}  // namespace Orvane
