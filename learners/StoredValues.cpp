/*
 * Moves values between preferences stores while keeping whether each is an integer, a float or a
 * text.
 */
#include "learners/StoredValues.h"

namespace Orvane {

// The getters are asked in turn, and the first that answers sets the kind.
std::optional<StoredValue> StoredValues::Read(const PreferencesStore& store, std::string_view key) {
    if (std::optional<std::int32_t> number = store.GetInt(key)) return *number;
    if (std::optional<float> real = store.GetFloat(key)) return *real;
    if (std::optional<std::string> text = store.GetString(key)) return std::move(*text);
    return std::nullopt;
}

// The last branch expects text: std::get throws for another kind, so a new kind needs its own
// branch.
void StoredValues::Write(PreferencesStore& store, std::string_view key, const StoredValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        store.SetInt(key, *number);
    else if (const auto* real = std::get_if<float>(&value))
        store.SetFloat(key, *real);
    else
        store.SetString(key, std::get<std::string>(value));
}

// A key absent from `from` is skipped and does not make the copy fail.
bool StoredValues::Copy(const PreferencesStore& from, PreferencesStore& to,
                        const std::vector<std::string>& keys) {
    to.BeginTransaction();
    for (const std::string& key : keys)
        if (std::optional<StoredValue> value = Read(from, key)) Write(to, key, *value);
    return to.CommitTransaction();
}

}  // namespace Orvane
