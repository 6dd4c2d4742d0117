#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Orvane {

// The AES-256 key and IV derived from a password, kept per password for the
// life of a cipher: 1000 PBKDF2 rounds are too costly to repeat on every read.
class DerivedKeyCache {
public:
    // 32 bytes of AES-256 key followed by 16 bytes of IV.
    using KeyAndIv = std::array<std::uint8_t, 48>;
    using Derivation = std::function<KeyAndIv(std::string_view password)>;

    explicit DerivedKeyCache(Derivation derive) : derive_(std::move(derive)) {}

    const KeyAndIv& Get(std::string_view password) {
        if (auto found = derived_.find(password); found != derived_.end()) return found->second;
        return derived_.emplace(std::string(password), derive_(password)).first->second;
    }

private:
    Derivation derive_;
    std::map<std::string, KeyAndIv, std::less<>> derived_;
};

}  // namespace Orvane
