// Stored preference values as another program (or a damaged disk) may have
// left them: the first line is the key, the rest the stored text, read back
// through every typed getter, plain, masked and enciphered.
#include "course/CPlayerPrefs.h"
#include "fuzz/FuzzInput.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"

using namespace Orvane;

namespace {

void ReadEveryKind(std::string_view key) {
    CPlayerPrefs::GetInt(key);
    CPlayerPrefs::GetLong(key);
    CPlayerPrefs::GetFloat(key);
    CPlayerPrefs::GetDouble(key);
    CPlayerPrefs::GetBool(key);
    CPlayerPrefs::GetString(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool salted = [] {
        CPlayerPrefs::setSalt(739151);  // the packaged salt; no resources are installed here
        return true;
    }();
    (void)salted;
    const std::string_view text = Fuzz::Text(data, size);
    const std::size_t cut = std::min(text.find('\n'), text.size());
    const std::string key(text.substr(0, cut));
    const std::string_view value = text.substr(std::min(cut + 1, text.size()));
    static OpenSslStringCipher cipher(
        {0x5a, 0x13, 0xc9, 0xe0, 0x7b, 0x42, 0xd6, 0x8f, 0x91, 0xe3, 0xa0, 0xb7, 0xc4});
    MemoryPreferencesStore store;
    Services::Set set = Services::Current();
    set.preferences = &store;
    set.cipher = &cipher;
    const ScopedServices installed(set);
    store.SetString(key, value);
    for (const bool rijndael : {false, true})
        for (const bool masked : {false, true}) {
            CPlayerPrefs::useRijndael(rijndael);
            CPlayerPrefs::useXor(masked);
            ReadEveryKind(key);
        }
    store.SetInt(key, static_cast<std::int32_t>(size * 2654435761u));
    ReadEveryKind(key);
    return 0;
}
