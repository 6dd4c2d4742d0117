#pragma once

#include "platform/services/PreferencesStore.h"

#include <string_view>

namespace Orvane {

// The preferences store on the page's localStorage, under the app's own keys.
// Keys are UTF-8 text (localStorage keys are text): a key that is not valid
// UTF-8 is stored under its decoding, each bad byte a U+FFFD, so two such keys
// can meet; the app's keys are all plain text.
// Each value carries its kind as a leading tag: "i" + decimal integer, "f" +
// the float's shortest round-trip text, "s" + UTF-8 text, or "b" + one char
// per byte for strings that are not valid UTF-8. localStorage writes are
// synchronous, so every returned setter is already in the browser's store;
// Flush has nothing left to push.
//
// At start every stored value is checked against those forms; one that fits
// none (left by a broken write, another program or a hand edit) is moved to
// "damaged-YYYYMMDD-HHMMSS:" + its key, never deleted, the key reads as
// absent, and a start notice tells the grown-up.
class WebPreferencesStore final : public PreferencesStore {
public:
    static constexpr std::string_view DAMAGED_PREFIX = "damaged-";

    WebPreferencesStore();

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

    // The writes of a transaction are committed as one journal value, applied
    // key by key, then dropped; a journal left by a closed tab is applied at start.
    void BeginTransaction() override;
    bool CommitTransaction() override;
};

}  // namespace Orvane
