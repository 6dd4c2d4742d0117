/*
 * Reads and writes typed preferences through the installed store, optionally masked with a per-key
 * operand and optionally enciphered. Writing masks first and enciphers second; reading deciphers,
 * then unmasks. Bools go through the integer calls, longs and floats travel as text through the
 * string calls, and doubles bypass both steps. The switches and the salt are static and not
 * recorded beside a value, so a key has to be read under the settings it was written with. An
 * absent key answers the default; text that cannot be deciphered or parsed is logged, answers the
 * default and clears the caller's ok flag.
 */
#include "course/CPlayerPrefs.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Utf16.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"
#include "platform/services/StringCipher.h"

using Orvane::NumberText;
using Orvane::Services;
using Orvane::Utf16;

std::int32_t CPlayerPrefs::salt = 0;
// True once loading has been tried, whether or not it worked, or once setSalt has chosen a value.
bool CPlayerPrefs::saltLoaded = false;
bool CPlayerPrefs::_useRijndael = false;
bool CPlayerPrefs::_useXor = false;
// Operands already computed, by key, valid only for the current salt. The transparent comparator
// allows lookup by string_view without building a string.
std::map<std::string, std::int32_t, std::less<>> CPlayerPrefs::xorOperands;

namespace {

Orvane::PreferencesStore& Store() { return Services::Preferences(); }

// The masking arithmetic wraps around in 32 bits.
std::int32_t Wrap(std::uint32_t value) { return static_cast<std::int32_t>(value); }
// Unsigned sums wrap where signed overflow would be undefined: Bits(-1) + 2 is 1.
std::uint32_t Bits(std::int32_t value) { return static_cast<std::uint32_t>(value); }

}  // namespace

bool CPlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void CPlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void CPlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void CPlayerPrefs::Save() { Store().Flush(); }

void CPlayerPrefs::Report(std::string_view key, std::string_view fault, bool* ok) {
    Orvane::Log("CPlayerPrefs: \"" + std::string(key) + "\": " + std::string(fault) +
                "; the stored value is kept");
    if (ok) *ok = false;
}

// The flag is set before the attempt, so a failure is logged once and the salt keeps its value, 0
// at start. Resources installed after that first call are not consulted.
std::int32_t CPlayerPrefs::Salt() {
    if (!saltLoaded) {
        saltLoaded = true;
        const Orvane::ResourceReader* resources = Services::Current().resources;
        Orvane::Result<Orvane::CipherSettings> settings =
            resources ? Orvane::CipherSettings::Load(*resources)
                      : Orvane::Error{"no packaged resources installed"};
        if (settings)
            salt = settings->salt;
        else
            Orvane::Log("CPlayerPrefs: salt stays " + std::to_string(salt) + ": " + settings.ErrorMessage());
    }
    return salt;
}

void CPlayerPrefs::setSalt(int s) {
    salt = s;
    // Stops a later Salt() from replacing this value with the packaged one.
    saltLoaded = true;
    xorOperands.clear();  // the operands were computed from the old salt
}

void CPlayerPrefs::useRijndael(bool use) { _useRijndael = use; }
void CPlayerPrefs::useXor(bool use) { _useXor = use; }

// Adds the key's UTF-16 units to the salt: "coins" with salt 0 gives 99 + 111 + 105 + 110 + 115 =
// 540.
std::int32_t CPlayerPrefs::computeXorOperand(std::string_view key) {
    if (auto cached = xorOperands.find(key); cached != xorOperands.end()) return cached->second;
    std::uint32_t operand = Bits(Salt());
    for (char16_t unit : Utf16::FromUtf8(key)) operand += unit;
    return xorOperands.emplace(std::string(key), Wrap(operand)).first->second;
}

// Keeps each set bit whose lower neighbour is also set: for 6, 110 & 1100 gives 4.
std::int32_t CPlayerPrefs::computePlusOperand(std::int32_t xorOperand) {
    return Wrap(Bits(xorOperand) & (Bits(xorOperand) << 1));
}

// Adds p, then flips with x, keeping the low 16 bits of each unit. With x = 6 and p = 4, 'A' (65)
// becomes 69 ^ 6 = 67.
std::u16string CPlayerPrefs::Mask(std::string_view key, std::u16string units) {
    const std::uint32_t x = Bits(computeXorOperand(key));
    const std::uint32_t p = Bits(computePlusOperand(Wrap(x)));
    for (char16_t& unit : units) unit = static_cast<char16_t>((p + unit) ^ x);
    return units;
}

// Undoes Mask in reverse order: 67 ^ 6 = 69, less 4 is 65. Key and salt must be those used for
// masking.
std::u16string CPlayerPrefs::Unmask(std::string_view key, std::u16string units) {
    const std::uint32_t x = Bits(computeXorOperand(key));
    const std::uint32_t p = Bits(computePlusOperand(Wrap(x)));
    for (char16_t& unit : units) unit = static_cast<char16_t>((unit ^ x) - p);
    return units;
}

std::string CPlayerPrefs::hashSum(std::string_view text) { return Services::Cipher().Md5Hex(text); }

// The decimal salt follows the key, so "coins" with salt 7 hashes "coins7". A changed salt or a
// renamed key gives another password, which no longer fits text enciphered before.
std::string CPlayerPrefs::getEncryptionPassword(std::string_view pw) {
    return hashSum(std::string(pw) + NumberText::FormatInt(Salt()));
}

std::string CPlayerPrefs::encrypt(std::string_view cKey, std::u16string_view data) {
    return Services::Cipher().Encrypt(data, getEncryptionPassword(cKey));
}

Orvane::Result<std::u16string> CPlayerPrefs::decrypt(std::string_view cKey) {
    const std::optional<std::string> stored = Store().GetString(cKey);
    if (!stored) return Orvane::Error{"holds no cipher text"};
    Orvane::Result<std::u16string> plain = Services::Cipher().Decrypt(*stored, getEncryptionPassword(cKey));
    if (!plain) return Orvane::Error{"stored text is not valid cipher text: " + plain.ErrorMessage()};
    return plain;
}

// The arithmetic of Mask on the whole 32-bit value: with x = 6 and p = 4, 250 becomes 254 ^ 6 =
// 248. A sum beyond 32 bits wraps, and UnmaskInt wraps it back.
std::int32_t CPlayerPrefs::MaskInt(std::string_view key, std::int32_t value) {
    const std::uint32_t x = Bits(computeXorOperand(key));
    return Wrap((Bits(computePlusOperand(Wrap(x))) + Bits(value)) ^ x);
}

std::int32_t CPlayerPrefs::UnmaskInt(std::string_view key, std::int32_t value) {
    const std::uint32_t x = Bits(computeXorOperand(key));
    return Wrap((Bits(value) ^ x) - Bits(computePlusOperand(Wrap(x))));
}

// Reports a failure of either step itself, so GetInt only has to substitute the default.
std::optional<std::int32_t> CPlayerPrefs::ReadCipheredInt(std::string_view key, bool* ok) {
    Orvane::Result<std::u16string> plain = decrypt(key);
    if (!plain) {
        Report(key, plain.ErrorMessage(), ok);
        return std::nullopt;
    }
    const std::optional<std::int32_t> parsed = NumberText::ParseInt32(Utf16::ToUtf8(*plain));
    if (!parsed) Report(key, "deciphered text is not a 32-bit number", ok);
    return parsed;
}

void CPlayerPrefs::SetInt(std::string_view key, int val) {
    const std::int32_t stored = _useXor ? MaskInt(key, val) : val;
    // An enciphered integer is stored as a string, a plain one as an integer, so the two forms are
    // different kinds of value in the store.
    if (_useRijndael)
        Store().SetString(key, encrypt(key, Utf16::FromUtf8(NumberText::FormatInt(stored))));
    else
        Store().SetInt(key, stored);
}

int CPlayerPrefs::GetInt(std::string_view key, int defaultValue, bool* ok) {
    if (ok) *ok = true;
    if (!Store().HasKey(key)) return defaultValue;
    // A key that holds another kind of value answers the default, as an absent one.
    const std::optional<std::int32_t> stored = _useRijndael ? ReadCipheredInt(key, ok) : Store().GetInt(key);
    if (!stored) return defaultValue;
    return _useXor ? UnmaskInt(key, *stored) : *stored;
}

void CPlayerPrefs::SetString(std::string_view key, std::string_view val) {
    // With both switches off the text is stored as given, without a detour through UTF-16.
    if (!_useXor && !_useRijndael) return Store().SetString(key, val);
    std::u16string units = Utf16::FromUtf8(val);
    if (_useXor) units = Mask(key, std::move(units));
    Store().SetString(key, _useRijndael ? encrypt(key, units) : Utf16::ToUtf8(units));
}

std::string CPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue, bool* ok) {
    if (ok) *ok = true;
    if (!Store().HasKey(key)) return std::string(defaultValue);
    std::u16string units;
    if (_useRijndael) {
        Orvane::Result<std::u16string> plain = decrypt(key);
        if (!plain) {
            Report(key, plain.ErrorMessage(), ok);
            return std::string(defaultValue);
        }
        units = std::move(plain).Value();
    } else {
        std::optional<std::string> stored = Store().GetString(key);
        if (!stored) return std::string(defaultValue);  // the key holds another kind of value
        if (!_useXor) return *stored;
        units = Utf16::FromUtf8(*stored);
    }
    return Utf16::ToUtf8(_useXor ? Unmask(key, std::move(units)) : units);
}

void CPlayerPrefs::SetLong(std::string_view key, std::int64_t val) {
    SetString(key, NumberText::FormatInt(val));
}

std::int64_t CPlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue, bool* ok) {
    // The caller's ok may be null, so the outcome is kept in a local that can always be tested.
    bool read = true;
    const std::string text = GetString(key, NumberText::FormatInt(defaultValue), &read);
    if (ok) *ok = read;
    if (!read) return defaultValue;
    const std::optional<std::int64_t> value = NumberText::ParseInt64(text);
    if (!value) {
        Report(key, "stored text \"" + text + "\" is not a 64-bit number", ok);
        return defaultValue;
    }
    return *value;
}

void CPlayerPrefs::SetFloat(std::string_view key, float val) { SetString(key, NumberText::FormatFloat(val)); }

float CPlayerPrefs::GetFloat(std::string_view key, float defaultValue, bool* ok) {
    bool read = true;
    const std::string text = GetString(key, NumberText::FormatFloat(defaultValue), &read);
    if (ok) *ok = read;
    if (!read) return defaultValue;
    const std::optional<float> value = NumberText::ParseFloat(text);
    if (!value) {
        Report(key, "stored text \"" + text + "\" is not a float", ok);
        return defaultValue;
    }
    return *value;
}

void CPlayerPrefs::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool CPlayerPrefs::GetBool(std::string_view key, bool defaultValue, bool* ok) {
    if (ok) *ok = true;
    // Checked here because GetInt is asked with 0 as its default, which would turn an absent key
    // into false.
    if (!Store().HasKey(key)) return defaultValue;
    bool read = true;
    const int value = GetInt(key, 0, &read);
    if (ok) *ok = read;
    // Only 1 counts as true; a stored 2 reads as false.
    return read ? value == 1 : defaultValue;
}

// Goes straight to the store, whatever the switches say, and GetDouble reads it the same way.
void CPlayerPrefs::SetDouble(std::string_view key, double value) {
    Store().SetString(key, DoubleToString(value));
}

double CPlayerPrefs::GetDouble(std::string_view key, double defaultValue, bool* ok) {
    if (ok) *ok = true;
    // An absent key takes the default through the same text conversion as a stored value.
    const std::string text = Store().GetString(key).value_or(DoubleToString(defaultValue));
    bool parsed = true;
    const double value = StringToDouble(text, &parsed);
    if (!parsed) {
        Report(key, "stored text \"" + text + "\" is not a number", ok);
        return defaultValue;
    }
    return value;
}

std::string CPlayerPrefs::DoubleToString(double target) { return NumberText::FormatDouble(target); }

double CPlayerPrefs::StringToDouble(std::string_view target, bool* parsed) {
    *parsed = true;
    // Empty text counts as parsed, so a key that holds it reads as 0 and not as the caller's
    // default.
    if (target.empty()) return 0.0;
    const std::optional<double> value = NumberText::ParseDouble(target);
    *parsed = value.has_value();
    return value.value_or(0.0);
}
