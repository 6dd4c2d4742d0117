#include "recognition/MisreadTally.h"

#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"

#include <string>

namespace Orvane {
namespace {

constexpr int DIGITS = 10;

// Ten decimal counts, one a digit, in a string: one key however many digits
// are counted, and a damaged value reads as no counts at all.
std::string Stored() {
    std::string counts = Services::Preferences().GetString(MisreadTally::KEY).value_or("");
    if (counts.size() != DIGITS || counts.find_first_not_of("0123456789") != std::string::npos)
        counts.assign(DIGITS, '0');
    return counts;
}

}  // namespace

int MisreadTally::Counted(int needed) {
    if (needed < 0 || needed >= DIGITS) return 0;
    return Stored()[static_cast<std::size_t>(needed)] - '0';
}

bool MisreadTally::Count(int needed) {
    if (needed < 0 || needed >= DIGITS) return false;
    std::string counts = Stored();
    char& count = counts[static_cast<std::size_t>(needed)];
    const bool due = count - '0' + 1 >= OFFER_AFTER;
    count = due ? '0' : static_cast<char>(count + 1);
    Services::Preferences().SetString(KEY, counts);
    return due;
}

}  // namespace Orvane
