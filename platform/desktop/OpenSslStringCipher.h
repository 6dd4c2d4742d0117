/*
 * Declares a cipher whose salt is given once, at construction, and whose key cache lives as long
 * as the object. Only Decrypt returns a Result, so its callers must handle failure.
 */
#pragma once

#include "platform/services/DerivedKeyCache.h"
#include "platform/services/StringCipher.h"

#include <array>
#include <cstdint>

namespace Orvane {

// The string cipher on OpenSSL 3 EVP.
class OpenSslStringCipher final : public StringCipher {
public:
    explicit OpenSslStringCipher(const std::array<std::uint8_t, 13>& salt);

    std::string Encrypt(std::u16string_view plain, std::string_view password) override;
    Result<std::u16string> Decrypt(std::string_view cipherText, std::string_view password) override;
    std::string Md5Hex(std::string_view bytes) override;

private:
    DerivedKeyCache keys_;
};

}  // namespace Orvane
