#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Orvane {

// The writes of one store transaction that have not reached the store yet:
// per key its latest value or its deletion, and whether every key was
// deleted first. Reads of a store consult it before the stored values.
class PendingWrites {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    // A key's pending state: a value, or nullopt for a deletion.
    using Change = std::optional<Value>;

    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    // The pending change of the key; null when no pending write touches it.
    const Change* Find(std::string_view key) const;
    // The pending value of the key as a T; nullopt for a deletion or another kind.
    template <typename T>
    static std::optional<T> As(const Change& change) {
        if (!change) return std::nullopt;
        if (const T* value = std::get_if<T>(&*change)) return *value;
        return std::nullopt;
    }

    bool Empty() const { return !clearsAll_ && changes_.empty(); }
    bool ClearsAll() const { return clearsAll_; }
    const std::map<std::string, Change, std::less<>>& Changes() const { return changes_; }
    void Clear();
    // The stored keys (in any order) as they read with these writes applied, in byte order.
    std::vector<std::string> Apply(std::vector<std::string> stored) const;

private:
    std::map<std::string, Change, std::less<>> changes_;
    bool clearsAll_ = false;
};

}  // namespace Orvane
