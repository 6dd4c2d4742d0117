#pragma once

#include "platform/core/Multicast.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orvane {

// The ruby balance: "coins" in the preferences store, always enciphered, read
// from the store on every call (nothing is cached). A new learner starts with
// DEFAULT_CURRENCY.
//
// A stored balance that does not decipher reads as DEFAULT_CURRENCY and is
// reported once in the log; it stays in the store untouched until the learner
// earns or spends, which writes a fresh balance over it.
class CurrencyController {
public:
    static constexpr std::int32_t DEFAULT_CURRENCY = 100;

    CurrencyController() = delete;

    // After a credit or a successful debit.
    static Multicast<>& onBalanceChanged();
    // After a credit, with the amount credited.
    static Multicast<std::int32_t>& onBallanceIncreased();

    static std::int32_t GetBalance();
    // Writes and saves at once; raises no notification.
    static void SetBalance(std::int32_t value);
    // No limit and no sign check: CreditBalance(0) still notifies.
    static void CreditBalance(std::int32_t value);
    // False, changing nothing and raising nothing, when the balance is short.
    static bool DebitBalance(std::int32_t value);

private:
    // The stored text already reported as unreadable, so it is not reported again.
    static std::optional<std::string> reportedUnreadable_;
};

}  // namespace Orvane
