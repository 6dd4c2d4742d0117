/*
 * Reads, writes and announces the ruby balance. Credits and debits both read the stored balance,
 * compute in 64 bits, write through SetBalance and then notify, so a listener that calls
 * GetBalance sees the new value. The cipher switch is shared by all of CPlayerPrefs, so it is held
 * on just around the single get or set, by a scoped object.
 */
#include "rewards/CurrencyController.h"

#include "course/CPlayerPrefs.h"
#include "course/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <limits>

namespace Orvane {
namespace {

// The cipher switch is global: on for exactly one store call.
class Enciphered {
public:
    Enciphered() { CPlayerPrefs::useRijndael(true); }
    // Running in the destructor, this turns the switch off on every way out of the scope, an
    // exception included. It sets the switch to off rather than restoring an earlier state, so
    // scopes must not be nested.
    ~Enciphered() { CPlayerPrefs::useRijndael(false); }
    Enciphered(const Enciphered&) = delete;
    Enciphered& operator=(const Enciphered&) = delete;
};

// The balance is 32-bit: a sum past either end stops there instead of wrapping.
std::int32_t Saturated(std::int64_t sum) {
    // For example, 2147483600 + 100 becomes 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::optional<std::string> CurrencyController::reportedUnreadable_;

Multicast<>& CurrencyController::onBalanceChanged() {
    // Built on first use, so other code may subscribe during static initialization whatever the
    // order of the source files.
    static Multicast<> notification;
    return notification;
}

Multicast<std::int32_t>& CurrencyController::onBallanceIncreased() {
    static Multicast<std::int32_t> notification;
    return notification;
}

std::int32_t CurrencyController::GetBalance() {
    const std::optional<std::string> stored = Services::Preferences().GetString(PrefKeys::CURRENCY);
    // Compares the raw stored text, so a known unreadable value skips both the deciphering and the
    // log line. Once a different text is stored, it is read normally again.
    if (stored && stored == reportedUnreadable_) return DEFAULT_CURRENCY;
    bool ok = true;
    std::int32_t balance = DEFAULT_CURRENCY;
    {
        Enciphered cipher;
        balance = CPlayerPrefs::GetInt(PrefKeys::CURRENCY, DEFAULT_CURRENCY, &ok);
    }
    if (!ok) {
        reportedUnreadable_ = stored;
        Log("CurrencyController: the stored ruby balance is unreadable; showing " +
            std::to_string(DEFAULT_CURRENCY) + " until the learner earns or spends");
    }
    return balance;
}

void CurrencyController::SetBalance(std::int32_t value) {
    {
        Enciphered cipher;
        CPlayerPrefs::SetInt(PrefKeys::CURRENCY, value);
    }
    // Called after the scope has closed, so the cipher is already off when the store is saved.
    CPlayerPrefs::Save();
}

void CurrencyController::CreditBalance(std::int32_t value) {
    SetBalance(Saturated(std::int64_t{GetBalance()} + value));
    onBalanceChanged().Invoke();
    // Listeners get the amount asked for, even when the balance stopped at its limit and rose by
    // less.
    onBallanceIncreased().Invoke(value);
}

bool CurrencyController::DebitBalance(std::int32_t value) {
    const std::int32_t balance = GetBalance();
    // A debit equal to the balance passes and leaves 0.
    if (balance < value) return false;
    SetBalance(Saturated(std::int64_t{balance} - value));
    onBalanceChanged().Invoke();
    return true;
}

}  // namespace Orvane
