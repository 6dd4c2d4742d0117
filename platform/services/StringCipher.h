#pragma once

#include "platform/core/Result.h"

#include <string>
#include <string_view>

namespace Orvane {

// The string cipher for protected stored values: AES-256-CBC with PKCS#7
// padding; key and IV are the first 32 and next 16 bytes of PBKDF2-HMAC-SHA1
// (1000 iterations) over the password's UTF-8 bytes with the cipher's fixed
// 13-byte salt. The plain text enters as UTF-16LE bytes; the cipher text is
// standard Base64 with '=' padding. Every implementation (OpenSSL natively,
// JavaScript on the web) must give byte-identical output.
class StringCipher {
public:
    virtual ~StringCipher() = default;

    virtual std::string Encrypt(std::u16string_view plain, std::string_view password) = 0;
    // An error when the text is not Base64, not a whole number of blocks, has
    // bad padding under this password, or does not decode to whole UTF-16 units.
    virtual Result<std::u16string> Decrypt(std::string_view cipherText, std::string_view password) = 0;

    // MD5 of the bytes as 32 lowercase hexadecimal digits.
    virtual std::string Md5Hex(std::string_view bytes) = 0;
};

}  // namespace Orvane
