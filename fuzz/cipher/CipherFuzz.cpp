// Cipher text from storage: the first line is the password, the rest the text
// to decipher; and the packaged cipher settings.
#include "fuzz/FuzzInput.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/services/CipherSettings.h"

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    const std::size_t cut = std::min(text.find('\n'), text.size());
    static OpenSslStringCipher cipher(
        {0x5a, 0x13, 0xc9, 0xe0, 0x7b, 0x42, 0xd6, 0x8f, 0x91, 0xe3, 0xa0, 0xb7, 0xc4});
    const std::string password(text.substr(0, std::min<std::size_t>(cut, 64)));
    cipher.Decrypt(text.substr(std::min(cut + 1, text.size())), password);
    CipherSettings::Parse(text, "fuzz");
    return 0;
}
