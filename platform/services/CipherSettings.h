#pragma once

#include "platform/core/Result.h"
#include "platform/services/ResourceReader.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Orvane {

// The fixed values of the value protection, packaged in "settings/cipher":
// the integer salt mixed into passwords and masking operands, and the
// cipher's 13-byte PBKDF2 salt. They are the same on every run and platform.
struct CipherSettings {
    static constexpr std::string_view RESOURCE = "settings/cipher";

    std::int32_t salt = 0;
    std::array<std::uint8_t, 13> cipherSalt{};

    // Parses {"salt": int, "cipherSalt": "<26 hex digits>"}; errors name the source.
    static Result<CipherSettings> Parse(std::string_view json, std::string_view source);
    static Result<CipherSettings> Load(const ResourceReader& resources);
};

}  // namespace Orvane
