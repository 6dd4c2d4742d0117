/*
 * Builds CipherSettings from a small JSON text, stopping at the first fault and returning it as an
 * Error prefixed with the source. Load fetches the packaged text and hands it to Parse with the
 * resource name as that source.
 */
#include "platform/services/CipherSettings.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace Orvane {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool DecodeHex(const std::string& hex, std::array<std::uint8_t, 13>& bytes) {
    // Checking the length first keeps both indexes below in range: 13 bytes need exactly 26
    // digits.
    if (hex.size() != bytes.size() * 2) return false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        // For example, "7f" gives 7 * 16 + 15 = 127.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

}  // namespace

Result<CipherSettings> CipherSettings::Parse(std::string_view json, std::string_view source) {
    const auto fault = [source](std::string_view what) {
        return Error{std::string(source) + ": " + std::string(what)};
    };
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // tests.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fault("not a JSON object");

    CipherSettings settings;
    const auto salt = root.find("salt");
    if (salt == root.end() || !salt->is_number_integer()) return fault("\"salt\" must be an integer");
    // Read as 64 bits so that a value such as 2147483648 is still intact for the range check
    // before the narrowing cast.
    const auto value = salt->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return fault("\"salt\" does not fit 32 bits");
    settings.salt = static_cast<std::int32_t>(value);

    const auto cipherSalt = root.find("cipherSalt");
    // The type test must come before get, which throws on a value that is not a string.
    if (cipherSalt == root.end() || !cipherSalt->is_string() ||
        !DecodeHex(cipherSalt->get<std::string>(), settings.cipherSalt))
        return fault("\"cipherSalt\" must be 26 hexadecimal digits");
    return settings;
}

Result<CipherSettings> CipherSettings::Load(const ResourceReader& resources) {
    Result<std::string> text = resources.ReadText(RESOURCE);
    if (!text) return Error{text.ErrorMessage()};
    return Parse(*text, RESOURCE);
}

}  // namespace Orvane
