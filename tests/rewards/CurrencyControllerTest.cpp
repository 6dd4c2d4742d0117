/*
 * Checks how the balance is read, changed, stored and announced, using the static calls of
 * CurrencyController on the fixture's preferences store. SetBalance writes and tells nobody, while
 * a credit and an accepted debit also raise notifications, which the fixture counts. The stored
 * form is enciphered text, so some tests look at the raw store beside the value read back. Text
 * that cannot be read counts as the default of 100 and stays in place until a credit writes a new
 * balance.
 */
#include "course/PrefKeys.h"
#include "rewards/CurrencyController.h"
#include "tests/course/PrefsTestServices.h"

#include <limits>

namespace Orvane {
namespace {

// Counts both notifications for the test's lifetime.
class CurrencyTest : public PrefsTestServices {
protected:
    // The notifications are static and outlive a test, while the handlers capture this. The ids
    // returned by Add are kept so that the destructor can take off exactly these two; a handler
    // left behind would write into a destroyed fixture.
    CurrencyTest()
        : changedId_(CurrencyController::onBalanceChanged().Add([this] { ++changed; })),
          increasedId_(CurrencyController::onBallanceIncreased().Add(
              [this](std::int32_t value) { increases.push_back(value); })) {}
    ~CurrencyTest() override {
        CurrencyController::onBalanceChanged().Remove(changedId_);
        CurrencyController::onBallanceIncreased().Remove(increasedId_);
    }

    // Declared before the ids, so both exist by the time the handlers are registered.
    int changed = 0;
    std::vector<std::int32_t> increases;

private:
    int changedId_;
    int increasedId_;
};

TEST_F(CurrencyTest, AFreshLearnerHasTheDefaultWithoutAnythingWritten) {
    EXPECT_EQ(CurrencyController::GetBalance(), 100);
    EXPECT_FALSE(store.HasKey(PrefKeys::CURRENCY));
}

TEST_F(CurrencyTest, DebitOfExactlyTheBalanceLeavesZeroAndOneMoreIsRefusedSilently) {
    CurrencyController::SetBalance(30);
    EXPECT_EQ(changed, 0) << "SetBalance alone notifies nobody";
    // 31 from 30 is refused whole: nothing is taken and nobody is told.
    EXPECT_FALSE(CurrencyController::DebitBalance(31));
    EXPECT_EQ(CurrencyController::GetBalance(), 30);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(CurrencyController::DebitBalance(30));
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(increases.empty()) << "a debit is no increase";
}

TEST_F(CurrencyTest, CreditOfZeroStillRaisesBothNotifications) {
    CurrencyController::CreditBalance(0);
    CurrencyController::CreditBalance(7);
    EXPECT_EQ(CurrencyController::GetBalance(), 107);
    EXPECT_EQ(changed, 2);
    // The list holds the amounts credited, not the new balances: 0 and 7, where the balances were
    // 100 and 107.
    EXPECT_EQ(increases, (std::vector<std::int32_t>{0, 7}));
}

TEST_F(CurrencyTest, ANegativeCreditLeavesTheBalance) {
    // The lowest int32 is the hardest case, since it has no positive counterpart. Both credits
    // count as 0, so they are announced as 0 and the balance stays at 100.
    CurrencyController::CreditBalance(std::numeric_limits<std::int32_t>::min());
    CurrencyController::CreditBalance(-1);
    EXPECT_EQ(CurrencyController::GetBalance(), 100);
    EXPECT_EQ(increases, (std::vector<std::int32_t>{0, 0})) << "what was credited: nothing";
}

TEST_F(CurrencyTest, ABalanceAtTheLimitStopsThereInsteadOfWrapping) {
    // One below the limit plus 5 would overflow, so only 1 of the 5 fits.
    CurrencyController::SetBalance(std::numeric_limits<std::int32_t>::max() - 1);
    CurrencyController::CreditBalance(5);
    EXPECT_EQ(CurrencyController::GetBalance(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(CurrencyTest, TheStoreHoldsNoPlainNumberAndTheCipherSwitchEndsOff) {
    CurrencyController::SetBalance(250);
    // The balance is kept as a string, so asking the raw store for a number finds none.
    EXPECT_EQ(store.GetInt(PrefKeys::CURRENCY), std::nullopt);
    const std::optional<std::string> raw = store.GetString(PrefKeys::CURRENCY);
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(raw->find("250"), std::string::npos) << *raw;
    // The cipher switch is shared by CPlayerPrefs calls. Were it left on after SetBalance, this
    // read would give 250 instead of the fallback -1.
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::CURRENCY, -1), -1) << "read without the cipher: not a number";
    EXPECT_EQ(CurrencyController::GetBalance(), 250);
}

TEST_F(CurrencyTest, ATamperedBalanceIsReportedOnceReadsAsDefaultAndIsKeptUntilTheLearnerEarns) {
    for (const char* tampered : {"9999", "not cipher text", ""}) {
        SCOPED_TRACE(tampered);
        store.SetString(PrefKeys::CURRENCY, tampered);
        // Cleared for each text, so the count below covers this round's three reads alone. Every
        // new bad text has to be reported again, once.
        logLines.clear();
        for (int read = 0; read < 3; ++read) EXPECT_EQ(CurrencyController::GetBalance(), 100);
        const auto reports = std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
            return line.find("CurrencyController") != std::string::npos;
        });
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(store.GetString(PrefKeys::CURRENCY), tampered) << "never overwritten by a read";
        // A bad text reads as 100, so 101 is the smallest debit that must be refused.
        EXPECT_FALSE(CurrencyController::DebitBalance(101));
        EXPECT_EQ(store.GetString(PrefKeys::CURRENCY), tampered) << "nor by a refused debit";
    }
    // The store still holds the last bad text here. The credit starts from the default, 100 + 5,
    // and replaces that text.
    CurrencyController::CreditBalance(5);
    EXPECT_EQ(CurrencyController::GetBalance(), 105);
    EXPECT_NE(store.GetString(PrefKeys::CURRENCY), "");
}

}  // namespace
}  // namespace Orvane
