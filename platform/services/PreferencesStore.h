#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// The platform's persistent key-value store. Each key holds one value of one
// kind: a 32-bit integer, a float or a string; writing a key replaces its value
// and its kind. Keys are used exactly as given.
//
// Reading a key through the getter of another kind answers "absent" (nullopt),
// as if the key were missing; HasKey still answers true. Strings are byte
// strings (UTF-8 by convention) and may contain any byte, NUL included.
//
// Durability: once a setter, DeleteKey or DeleteAll returns, the change
// survives the process being killed. Flush additionally pushes everything to
// stable storage, so that it also survives a power cut or an OS crash.
// A failed write (disk full, store unreadable) is logged; the store carries on.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual std::optional<std::int32_t> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;

    virtual void Flush() = 0;
};

}  // namespace Orvane
