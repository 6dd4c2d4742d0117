// The localStorage store under random use, in the browser where its code runs.
// The page's localStorage arrives filled by the test with random keys and
// values (tagged forms, near misses, junk, an interrupted transaction's
// journal); the store's start must take it without a fault, leaving every
// remaining value readable, and then a seeded run of random operations
// (every kind of value, bytes that are not UTF-8, deletions, nested and
// refused transactions) must read back exactly what a plain model holds, also
// after the store is built again over the same localStorage. Prints
// "store fuzz: N operations, N failed" and one line per failure.
#include "platform/web/WebPreferencesStore.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

using Value = std::variant<std::int32_t, float, std::string>;
using Model = std::map<std::string, Value>;
// Keys whose stored value reads as no kind (a float NaN reads as absent, on
// both runtimes); they stay until written or deleted.
using Unreadable = std::set<std::string>;

int failed = 0;

void Check(bool ok, const std::string& what) {
    if (ok) return;
    ++failed;
    if (failed <= 20) std::printf("FAILED: %s\n", what.c_str());
}

// clang-format off
// The seed the test put in the page's address.
EM_JS(int, JsSeed, (), { return Number(new URLSearchParams(location.search).get('seed')) | 0; });

// The keys localStorage holds, as a JSON list (keys may hold any character, NUL included).
EM_JS(char*, JsStorageKeys, (), {
    var keys = [];
    for (var i = 0; i < localStorage.length; ++i) keys.push(localStorage.key(i));
    var text = JSON.stringify(keys);
    var length = lengthBytesUTF8(text) + 1;
    var out = _malloc(length);
    stringToUTF8(text, out, length);
    return out;
});
// clang-format on

std::vector<std::string> StoredKeys() {
    char* text = JsStorageKeys();
    const nlohmann::json keys = nlohmann::json::parse(text, nullptr, false);
    std::free(text);
    std::vector<std::string> found;
    if (keys.is_array())
        for (const auto& key : keys) found.push_back(key.get<std::string>());
    return found;
}

std::string Describe(const std::string& key) {
    std::string shown;
    for (unsigned char c : key)
        shown += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : "\\x" + std::to_string(c);
    return "\"" + shown + "\"";
}

// Reads the key as the model says it is, and checks the other kinds read absent.
void CheckKey(const Orvane::WebPreferencesStore& store, const Model& model, const std::string& key,
              const Unreadable& unreadable = {}) {
    const auto found = model.find(key);
    const std::optional<std::int32_t> i = store.GetInt(key);
    const std::optional<float> f = store.GetFloat(key);
    const std::optional<std::string> s = store.GetString(key);
    if (found == model.end()) {
        Check((!store.HasKey(key) || unreadable.count(key)) && !i && !f && !s,
              "absent " + Describe(key) + " reads absent");
        return;
    }
    Check(store.HasKey(key), Describe(key) + " is there");
    if (const auto* v = std::get_if<std::int32_t>(&found->second))
        Check(i == *v && !f && !s, Describe(key) + " int");
    if (const auto* v = std::get_if<float>(&found->second))
        Check(!i && f && (*f == *v || (*f != *f && *v != *v)) && !s, Describe(key) + " float");
    if (const auto* v = std::get_if<std::string>(&found->second))
        Check(!i && !f && s == *v, Describe(key) + " string");
}

class Fuzz {
public:
    explicit Fuzz(std::uint32_t seed) : random_(seed) {}

    // Random bytes; keys are UTF-8 text (`anyByte` false), values any bytes.
    std::string Bytes(int most, bool anyByte = true) {
        std::string bytes;
        const int length = Pick(most);
        for (int i = 0; i < length; ++i) {
            switch (Pick(anyByte ? 4 : 3) + (anyByte ? 0 : 1)) {
                case 0:
                    bytes += static_cast<char>(Pick(256));
                    break;                                   // any byte, NUL and invalid UTF-8 included
                case 1: bytes += "\xC3\xA9"; break;          // é
                case 2: bytes += "\xF0\x9F\x98\x80"; break;  // a character beyond 16 bits
                default: bytes += static_cast<char>('a' + Pick(26));
            }
        }
        return bytes;
    }
    // Keys from a small pool, so that operations meet the same keys again.
    std::string Key() {
        // (The store's own journal key is left out: no caller of the store may use it.)
        static const char* const POOL[] = {
            "rubies", "i", "s", "f", "b", "", "learner-2:rubies", "damaged-x", "\xC3\xA9t\xC3\xA9"};
        switch (Pick(4)) {
            case 0: return Bytes(6, false);
            case 1: return std::string("k\0ey", 4);
            default: return POOL[Pick(static_cast<int>(std::size(POOL)))];
        }
    }
    int Pick(int count) {
        return static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(random_));
    }

    void Run(Orvane::WebPreferencesStore& store, Model& model, Unreadable& unreadable, int operations) {
        int depth = 0;
        for (int n = 0; n < operations; ++n) {
            const std::string key = Key();
            const bool read = Pick(9) >= 7;
            if (!read) unreadable.erase(key);
            switch (read ? 8 : Pick(7)) {
                case 0: {
                    const auto value = static_cast<std::int32_t>(random_());
                    store.SetInt(key, value);
                    model[key] = value;
                    break;
                }
                case 1: {
                    const float value = std::uniform_real_distribution<float>(-1e30f, 1e30f)(random_);
                    store.SetFloat(key, value);
                    model[key] = value;
                    break;
                }
                case 2:
                case 3: {
                    const std::string value = Bytes(40);
                    store.SetString(key, value);
                    model[key] = value;
                    break;
                }
                case 4:
                    store.DeleteKey(key);
                    model.erase(key);
                    break;
                case 5:
                    if (depth < 3) {
                        ++depth;
                        store.BeginTransaction();
                    }
                    break;
                case 6:
                    if (depth > 0) {
                        --depth;
                        Check(store.CommitTransaction(), "a commit is stored");
                    }
                    break;
                default: CheckKey(store, model, key, unreadable);
            }
        }
        while (depth-- > 0) Check(store.CommitTransaction(), "the last commits are stored");
    }

private:
    std::mt19937 random_;
};

}  // namespace

int main() {
    const int seed = JsSeed();
    Model model;
    Unreadable unreadable;
    {
        // The start over the test's random localStorage: every value left in place reads as some kind or
        // absent.
        Orvane::WebPreferencesStore store;
        for (const std::string& key : StoredKeys()) {
            if (key.rfind("damaged-", 0) == 0 || key == "preferences_journal") continue;
            const std::optional<std::int32_t> i = store.GetInt(key);
            const std::optional<float> f = store.GetFloat(key);
            const std::optional<std::string> s = store.GetString(key);
            Check(static_cast<int>(i.has_value()) + f.has_value() + s.has_value() <= 1,
                  "a kept value reads as one kind: " + Describe(key));
            if (i) model[key] = *i;
            if (f) model[key] = *f;
            if (s) model[key] = *s;
            if (!i && !f && !s) unreadable.insert(key);
        }
        const std::vector<std::string> keys = StoredKeys();
        Check(std::find(keys.begin(), keys.end(), "preferences_journal") == keys.end(),
              "an interrupted transaction's journal is applied or dropped at start");
        Fuzz(static_cast<std::uint32_t>(seed)).Run(store, model, unreadable, 400);
    }
    // The same localStorage read by a store built again holds what the model holds.
    Orvane::WebPreferencesStore again;
    for (const auto& [key, value] : model) CheckKey(again, model, key);
    // Keys() lists exactly the keys that hold something: the model's, and those kept unreadable or aside.
    for (const std::string& key : again.Keys())
        Check(model.count(key) || unreadable.count(key) || key.rfind("damaged-", 0) == 0,
              "Keys() lists only stored keys: " + Describe(key));
    const std::vector<std::string> listed = again.Keys();
    for (const auto& [key, value] : model)
        Check(std::find(listed.begin(), listed.end(), key) != listed.end(), "Keys() lists " + Describe(key));
    std::printf("store fuzz: %d operations, %d failed\n", 400, failed);
    return 0;
}
