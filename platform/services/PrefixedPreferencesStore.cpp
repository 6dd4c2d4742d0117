/*
 * Forwards each call to another store with the prefix put in front of the key, and keeps no values
 * of its own. Only DeleteAll and Keys do more, as they must pick this view's keys out of all those
 * in the other store.
 */
#include "platform/services/PrefixedPreferencesStore.h"

#include <utility>

namespace Orvane {

PrefixedPreferencesStore::PrefixedPreferencesStore(PreferencesStore& store, std::string prefix)
    : store_(store), prefix_(std::move(prefix)) {}

bool PrefixedPreferencesStore::HasKey(std::string_view key) const { return store_.HasKey(Full(key)); }

void PrefixedPreferencesStore::DeleteKey(std::string_view key) { store_.DeleteKey(Full(key)); }

void PrefixedPreferencesStore::DeleteAll() {
    // A list of its own, so deleting does not disturb the iteration. The keys come without the
    // prefix, hence Full again below.
    const std::vector<std::string> keys = Keys();
    if (keys.empty()) return;
    // One transaction, so that a crash cannot leave half of the keys; inside a caller's
    // transaction it simply nests.
    store_.BeginTransaction();
    for (const std::string& key : keys) store_.DeleteKey(Full(key));
    store_.CommitTransaction();
}

void PrefixedPreferencesStore::SetInt(std::string_view key, std::int32_t value) {
    store_.SetInt(Full(key), value);
}

void PrefixedPreferencesStore::SetFloat(std::string_view key, float value) {
    store_.SetFloat(Full(key), value);
}

void PrefixedPreferencesStore::SetString(std::string_view key, std::string_view value) {
    store_.SetString(Full(key), value);
}

std::optional<std::int32_t> PrefixedPreferencesStore::GetInt(std::string_view key) const {
    return store_.GetInt(Full(key));
}

std::optional<float> PrefixedPreferencesStore::GetFloat(std::string_view key) const {
    return store_.GetFloat(Full(key));
}

std::optional<std::string> PrefixedPreferencesStore::GetString(std::string_view key) const {
    return store_.GetString(Full(key));
}

std::vector<std::string> PrefixedPreferencesStore::Keys() const {
    std::vector<std::string> keys;
    for (const std::string& key : store_.Keys())
        if (key.compare(0, prefix_.size(), prefix_) == 0) keys.push_back(key.substr(prefix_.size()));
    return keys;
}

}  // namespace Orvane
