#pragma once

#include "platform/services/PreferencesStore.h"

#include <map>
#include <variant>

namespace Orvane {

// A store that lives in memory only: for tests and for runs that must leave
// nothing behind. Behaves as the persistent stores do, Flush aside.
class MemoryPreferencesStore final : public PreferencesStore {
public:
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    std::optional<std::int32_t> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

    void Flush() override {}
    // Nothing in memory outlives a crash, so a transaction writes through.
    void BeginTransaction() override {}
    bool CommitTransaction() override { return true; }

    std::size_t Count() const { return values_.size(); }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    template <typename T>
    std::optional<T> Get(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace Orvane
