#pragma once

namespace Orvane {

// Store keys that more than one part of the app names.
class PrefKeys {
public:
    static constexpr const char* CURRENCY = "coins";  // the ruby balance
    static constexpr const char* CURRENT_LEVEL = "current_level";
};

}  // namespace Orvane
