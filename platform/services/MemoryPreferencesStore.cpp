/*
 * Keeps the preferences in one ordered map from key to a variant of integer, float or string. Each
 * setter replaces the whole entry, so a key's kind changes along with its value, and the typed
 * getters share one template that does the lookup and the kind check.
 */
#include "platform/services/MemoryPreferencesStore.h"

namespace Orvane {

bool MemoryPreferencesStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPreferencesStore::DeleteKey(std::string_view key) {
    // The map's transparent comparator lets find take the view as it is, and erasing by iterator
    // needs no std::string built for the key.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryPreferencesStore::DeleteAll() { values_.clear(); }

void MemoryPreferencesStore::SetInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), value);
}
void MemoryPreferencesStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}
void MemoryPreferencesStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

template <typename T>
std::optional<T> MemoryPreferencesStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // get_if answers null for another kind instead of throwing or converting: an integer 3 read as
    // a float is nullopt, not 3.0.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return std::nullopt;
}

std::optional<std::int32_t> MemoryPreferencesStore::GetInt(std::string_view key) const {
    return Get<std::int32_t>(key);
}
std::optional<float> MemoryPreferencesStore::GetFloat(std::string_view key) const { return Get<float>(key); }
std::optional<std::string> MemoryPreferencesStore::GetString(std::string_view key) const {
    return Get<std::string>(key);
}

std::vector<std::string> MemoryPreferencesStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    // The map iterates in byte order, the order that Keys promises.
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

}  // namespace Orvane
