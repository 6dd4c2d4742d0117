#include "platform/web/WebStringCipher.h"

#include <emscripten.h>

namespace Orvane {
namespace {

// clang-format off
EM_JS(void, JsDerive, (const char* password, int passwordLength, const std::uint8_t* salt, int saltLength, std::uint8_t* out), {
    var keyAndIv = globalThis.OrvaneCipher.deriveKeyAndIv(HEAPU8.slice(password, password + passwordLength),
                                                          HEAPU8.slice(salt, salt + saltLength));
    HEAPU8.set(keyAndIv, out);
});

// Standard Base64 with "=" padding of the cipher text; its length, kept for JsTakeText.
EM_JS(int, JsEncrypt, (const std::uint8_t* keyAndIv, const char16_t* plain, int plainBytes), {
    var sealed = globalThis.OrvaneCipher.encrypt(HEAPU8.slice(keyAndIv, keyAndIv + 48), HEAPU8.slice(plain, plain + plainBytes));
    var binary = "";
    for (var i = 0; i < sealed.length; i += 0x8000) binary += String.fromCharCode.apply(null, sealed.subarray(i, i + 0x8000));
    Module.orvaneCipherTaken = new TextEncoder().encode(btoa(binary));
    return Module.orvaneCipherTaken.length;
});

// Decodes strict Base64 (whole quartets, "=" only as the last one or two
// characters); -1 when it is not. Keeps the bytes for the next step.
EM_JS(int, JsDecodeBase64, (const char* text, int length), {
    var s = String.fromCharCode.apply(null, HEAPU8.subarray(text, text + length));
    if (s.length === 0 || s.length % 4 !== 0 || !new RegExp("^[A-Za-z0-9+/]*={0,2}$").test(s)) return -1;
    var binary = atob(s);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    Module.orvaneCipherTaken = bytes;
    return bytes.length;
});

// Deciphers the decoded bytes in place of them; the plain byte count, or -1 on bad padding.
EM_JS(int, JsDecryptTaken, (const std::uint8_t* keyAndIv), {
    var plain = globalThis.OrvaneCipher.decrypt(HEAPU8.slice(keyAndIv, keyAndIv + 48), Module.orvaneCipherTaken);
    Module.orvaneCipherTaken = plain;
    return plain === null ? -1 : plain.length;
});

EM_JS(void, JsTakeBytes, (void* out), {
    HEAPU8.set(Module.orvaneCipherTaken, out);
    Module.orvaneCipherTaken = null;
});

// The digest as 32 lowercase hexadecimal digits.
EM_JS(void, JsMd5Hex, (const char* bytes, int length, char* out), {
    var digest = globalThis.OrvaneCipher.md5(HEAPU8.slice(bytes, bytes + length));
    var hex = "";
    for (var i = 0; i < digest.length; ++i) hex += (digest[i] < 16 ? "0" : "") + digest[i].toString(16);
    stringToUTF8(hex, out, 33);
});
// clang-format on

}  // namespace

WebStringCipher::WebStringCipher(const std::array<std::uint8_t, 13>& salt)
    : keys_([salt](std::string_view password) {
          DerivedKeyCache::KeyAndIv keyAndIv{};
          JsDerive(password.data(), static_cast<int>(password.size()), salt.data(),
                   static_cast<int>(salt.size()), keyAndIv.data());
          return keyAndIv;
      }) {}

// WebAssembly memory is little-endian, so UTF-16 text is already UTF-16LE bytes.
std::string WebStringCipher::Encrypt(std::u16string_view plain, std::string_view password) {
    const int length = JsEncrypt(keys_.Get(password).data(), plain.data(),
                                 static_cast<int>(plain.size() * sizeof(char16_t)));
    std::string text(static_cast<std::size_t>(length), '\0');
    JsTakeBytes(text.data());
    return text;
}

Result<std::u16string> WebStringCipher::Decrypt(std::string_view cipherText, std::string_view password) {
    const int cipherBytes = JsDecodeBase64(cipherText.data(), static_cast<int>(cipherText.size()));
    if (cipherBytes < 0) return Error{"not Base64 text"};
    if (cipherBytes % 16 != 0) return Error{"not a whole number of cipher blocks"};
    const int plainBytes = JsDecryptTaken(keys_.Get(password).data());
    if (plainBytes < 0) return Error{"does not decipher under this password (bad padding)"};
    // A refused result stays on the page until the next call replaces it.
    if (plainBytes % 2 != 0) return Error{"deciphers to an odd number of bytes, not UTF-16 text"};
    std::u16string plain(static_cast<std::size_t>(plainBytes / 2), u'\0');
    JsTakeBytes(plain.data());
    return plain;
}

std::string WebStringCipher::Md5Hex(std::string_view bytes) {
    char hex[33] = {};
    JsMd5Hex(bytes.data(), static_cast<int>(bytes.size()), hex);
    return std::string(hex, 32);
}

}  // namespace Orvane
