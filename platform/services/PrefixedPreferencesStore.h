#pragma once

#include "platform/services/PreferencesStore.h"

#include <string>

namespace Orvane {

// A view of the keys of another store that begin with a prefix, seen without
// it: key "coins" here is "<prefix>coins" there. Transactions are the other
// store's; DeleteAll deletes the keys under the prefix only. The other store
// must outlive the view.
class PrefixedPreferencesStore final : public PreferencesStore {
public:
    PrefixedPreferencesStore(PreferencesStore& store, std::string prefix);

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

    void Flush() override { store_.Flush(); }
    void RetryPending() override { store_.RetryPending(); }
    void BeginTransaction() override { store_.BeginTransaction(); }
    bool CommitTransaction() override { return store_.CommitTransaction(); }

private:
    std::string Full(std::string_view key) const { return prefix_ + std::string(key); }

    PreferencesStore& store_;
    std::string prefix_;
};

}  // namespace Orvane
