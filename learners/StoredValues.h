#pragma once

#include "platform/services/PendingWrites.h"
#include "platform/services/PreferencesStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// A stored value with its kind: what a key holds, whichever getter reads it.
using StoredValue = PendingWrites::Value;

class StoredValues {
public:
    StoredValues() = delete;

    // The key's value in whichever kind it holds; nullopt when absent.
    static std::optional<StoredValue> Read(const PreferencesStore& store, std::string_view key);
    static void Write(PreferencesStore& store, std::string_view key, const StoredValue& value);
    // Writes the keys of `from` into `to` as one transaction of `to`; whether they are stored.
    static bool Copy(const PreferencesStore& from, PreferencesStore& to,
                     const std::vector<std::string>& keys);
};

}  // namespace Orvane
