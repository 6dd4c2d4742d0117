#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
//
// Transactions: the writes between BeginTransaction and CommitTransaction
// (pairs nest; the outermost commit counts) are one transaction, the writes of
// one user action: after a crash either all of them are stored or none.
// Reads in between see them. A write outside a transaction is one on its own.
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
    // Every key that HasKey answers true for, pending writes included, in byte order.
    virtual std::vector<std::string> Keys() const = 0;

    virtual void Flush() = 0;
    // Writes that a busy file kept pending try again (a runtime calls it now
    // and then, apart from any frame's work); nothing for a store that never
    // keeps writes pending.
    virtual void RetryPending() {}

    virtual void BeginTransaction() = 0;
    // True when the transaction's writes are stored (or an inner pair ended);
    // false when the store refused them: they are gone, and reads answer what
    // is stored. A store that is only busy keeps them pending and retries.
    virtual bool CommitTransaction() = 0;
};

}  // namespace Orvane
