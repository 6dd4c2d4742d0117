#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The typed front of the platform preferences store (Services::Preferences()):
// defaults, long / bool / double values, and two optional protections of int
// and string values: a cipher (the ruby balance) and an arithmetic masking.
//
// Numbers are written and parsed in one locale-independent form ("." decimal
// point, no grouping), whatever the device's number format, so a value stored
// under one locale reads back under any other.
//
// Reads that can fail (a stored text that is not valid cipher text, or not a
// number where one is expected) answer the default, set *ok to false when ok
// is given, log a line naming the key, and leave the stored value as it is.
// On success *ok is set to true. An absent key is not a failure, nor is a key
// that holds another kind of value (GetInt of a string slot): both answer the
// default.
class CPlayerPrefs {
public:
    CPlayerPrefs() = delete;

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Pushes every write to stable storage. Writes survive a killed process
    // without it; Save also covers power loss.
    static void Save();

    static void SetInt(std::string_view key, int val);
    static int GetInt(std::string_view key, int defaultValue = 0, bool* ok = nullptr);
    static void SetString(std::string_view key, std::string_view val);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "",
                                 bool* ok = nullptr);
    static void SetLong(std::string_view key, std::int64_t val);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0, bool* ok = nullptr);
    static void SetFloat(std::string_view key, float val);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f, bool* ok = nullptr);
    // True is stored as 1; any other stored number reads as false.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false, bool* ok = nullptr);
    // Plain round-trip text in the string slot: never masked, never enciphered.
    static void SetDouble(std::string_view key, double value);
    // An empty stored text reads as 0.0.
    static double GetDouble(std::string_view key, double defaultValue = 0.0, bool* ok = nullptr);

    // MD5 of the text's UTF-8 bytes as 32 lowercase hexadecimal digits.
    static std::string hashSum(std::string_view text);
    // Replaces the salt (which starts as the packaged "settings/cipher" value).
    static void setSalt(int s);
    static void useRijndael(bool use);
    static void useXor(bool use);

private:
    static std::string DoubleToString(double target);
    static double StringToDouble(std::string_view target, bool* parsed);
    static std::string encrypt(std::string_view cKey, std::u16string_view data);
    static Orvane::Result<std::u16string> decrypt(std::string_view cKey);
    static std::string getEncryptionPassword(std::string_view pw);
    static std::int32_t computeXorOperand(std::string_view key);
    static std::int32_t computePlusOperand(std::int32_t xorOperand);
    static std::int32_t Salt();
    static std::int32_t MaskInt(std::string_view key, std::int32_t value);
    static std::int32_t UnmaskInt(std::string_view key, std::int32_t value);
    static std::optional<std::int32_t> ReadCipheredInt(std::string_view key, bool* ok);
    static std::u16string Mask(std::string_view key, std::u16string units);
    static std::u16string Unmask(std::string_view key, std::u16string units);
    static void Report(std::string_view key, std::string_view fault, bool* ok);

    static std::int32_t salt;
    static bool saltLoaded;
    static bool _useRijndael;
    static bool _useXor;
    static std::map<std::string, std::int32_t, std::less<>> xorOperands;
};
