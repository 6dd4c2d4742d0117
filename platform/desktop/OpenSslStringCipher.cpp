/*
 * Enciphers UTF-16 text to Base64 with AES-256-CBC and deciphers it again, with key and IV both
 * derived from the password and a fixed salt. Encrypt goes from text to little-endian bytes,
 * through RunCipher, to Base64; Decrypt takes the same path backwards and returns an Error at the
 * first step that does not fit. The constructor hands keys_ the derivation, and both directions
 * ask keys_ for the result. Md5Hex is separate and uses no key.
 */
#include "platform/desktop/OpenSslStringCipher.h"

#include <openssl/evp.h>

#include <cassert>
#include <memory>
#include <optional>
#include <vector>

namespace Orvane {
namespace {

// The round count, the hash and the salt all shape the key: change one and text enciphered before
// no longer deciphers.
constexpr int PBKDF2_ROUNDS = 1000;
using Bytes = std::vector<unsigned char>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Splitting by hand fixes the byte order whatever the machine: 'A' (0x0041) becomes 41 00.
Bytes ToUtf16LittleEndian(std::u16string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    return bytes;
}

std::u16string FromUtf16LittleEndian(const Bytes& bytes) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    return text;
}

std::string EncodeBase64(const Bytes& bytes) {
    // Each started group of three bytes takes four characters, so 16 bytes give 4 * (18 / 3) = 24.
    // EVP_EncodeBlock also writes a closing null, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Strict standard Base64: whole quartets, at most two '=' and only at the end.
std::optional<Bytes> DecodeBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // EVP_DecodeBlock skips white space at the ends, so strictness has to come from this loop. A
    // '=' before the padding fails here too.
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!IsBase64Character(text[i])) return std::nullopt;
    // Room for the full three bytes per quartet, padding included: "QUI=" decodes to 3 bytes, and
    // taking off 1 leaves "AB".
    Bytes bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) return std::nullopt;
    // EVP_DecodeBlock counts the zero bytes that the padding stands for.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

// keyAndIv must point at 48 bytes: the 32-byte key, then the 16-byte IV. Returns nothing when
// OpenSSL reports a failure.
std::optional<Bytes> RunCipher(bool encrypt, const unsigned char* keyAndIv, const Bytes& input) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyAndIv, keyAndIv + 32,
                                      encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding always adds 1 to 16 bytes when enciphering, so 16 bytes in give 32 out; the extra
    // block makes room for that.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int length = 0;
    int finalLength = 0;
    // The final call writes the last padded block when enciphering and checks the padding when
    // deciphering, so a wrong password usually shows up there.
    if (EVP_CipherUpdate(context.get(), output.data(), &length, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + length, &finalLength) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(length + finalLength));
    return output;
}

}  // namespace

// The salt is captured by copy because the derivation can run after the constructor's argument is
// gone.
OpenSslStringCipher::OpenSslStringCipher(const std::array<std::uint8_t, 13>& salt)
    : keys_([salt](std::string_view password) {
          DerivedKeyCache::KeyAndIv keyAndIv{};
          // One derivation fills the whole array, so key and IV come from the same output.
          const int derived = PKCS5_PBKDF2_HMAC(
              password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
              PBKDF2_ROUNDS, EVP_sha1(), static_cast<int>(keyAndIv.size()), keyAndIv.data());
          assert(derived == 1 && "PBKDF2 with SHA-1 is always available in OpenSSL's default provider");
          (void)derived;
          return keyAndIv;
      }) {}

std::string OpenSslStringCipher::Encrypt(std::u16string_view plain, std::string_view password) {
    const std::optional<Bytes> cipherBytes =
        RunCipher(true, keys_.Get(password).data(), ToUtf16LittleEndian(plain));
    assert(cipherBytes && "AES-256-CBC encryption cannot fail on valid input");
    return EncodeBase64(*cipherBytes);
}

Result<std::u16string> OpenSslStringCipher::Decrypt(std::string_view cipherText, std::string_view password) {
    const std::optional<Bytes> cipherBytes = DecodeBase64(cipherText);
    if (!cipherBytes) return Error{"not Base64 text"};
    // CBC output is whole 16-byte blocks, so any other length cannot come from Encrypt; "QUI="
    // with its 2 bytes stops here.
    if (cipherBytes->size() % 16 != 0) return Error{"not a whole number of cipher blocks"};
    const std::optional<Bytes> plain = RunCipher(false, keys_.Get(password).data(), *cipherBytes);
    if (!plain) return Error{"does not decipher under this password (bad padding)"};
    // A wrong password can leave valid padding by chance; an odd length still gives it away, an
    // even one does not.
    if (plain->size() % 2 != 0) return Error{"deciphers to an odd number of bytes, not UTF-16 text"};
    return FromUtf16LittleEndian(*plain);
}

std::string OpenSslStringCipher::Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const int done = EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    assert(done == 1 && length == 16 && "MD5 is always available in OpenSSL's default provider");
    (void)done;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x3F becomes "3f" and the digest 32 characters.
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 0x0F];
    }
    return text;
}

}  // namespace Orvane
