/*
 * Checks how the settings dialog and the division question record the division style, which is 0
 * for long division or 1 for the bracket. Tests open a dialog through the controller, tap a button
 * named "DivOption" plus the number, and read the result back through Utils and the store. The
 * settings dialog stays open after a choice, while the question closes. With nothing stored, style
 * 0 is ticked but IsSettingDivType answers false, which keeps the default apart from a real choice
 * of 0.
 */
#include "DialogStage.h"

#include "course/Utils.h"
#include "screens/DivOptionDialog.h"
#include "screens/SettingDialog.h"

namespace Orvane {
namespace {

class DivisionStyleTest : public DialogStage {
protected:
    // Replaces whatever is current, waits for the show animation, then casts the controller's
    // current dialog, so D must match the type asked for. The reference is good only until the
    // dialog has closed and been destroyed.
    template <class D>
    D& Open(DialogType type) {
        controller->ShowDialog(type, DialogShow::REPLACE_CURRENT);
        RunSeconds(SHOWN);
        D* dialog = dynamic_cast<D*>(controller->current.Get());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static bool Ticked(const Ref<Node>& tick) { return tick->ActiveSelf(); }
};

TEST_F(DivisionStyleTest, AFreshSettingsDialogTicksLongDivision) {
    SettingDialog& dialog = Open<SettingDialog>(DialogType::Settings);
    EXPECT_TRUE(Ticked(dialog.tickDiv0));
    EXPECT_FALSE(Ticked(dialog.tickDiv1));
    EXPECT_FALSE(Utils::IsSettingDivType());
}

struct SettingCase {
    const char* name;
    int stored;  // -1: never chosen
    int tapped;
};

class SettingChoiceTest : public DivisionStyleTest, public ::testing::WithParamInterface<SettingCase> {};

// A choice in the settings is stored, marks the style as chosen for good and
// moves the tick; the dialog stays open.
TEST_P(SettingChoiceTest, StoresTheChoiceAndMovesTheTick) {
    const SettingCase& param = GetParam();
    // A stored value of -1 skips this step, so the dialog opens with no choice made.
    if (param.stored >= 0) Utils::SetDivisonType(param.stored);
    SettingDialog& dialog = Open<SettingDialog>(DialogType::Settings);
    EXPECT_EQ(Ticked(dialog.tickDiv1), param.stored == 1);
    const std::size_t clicks = Clicks();
    Click(dialog, "DivOption" + std::to_string(param.tapped));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Utils::GetDivisonType(), param.tapped);
    EXPECT_TRUE(Utils::IsSettingDivType());
    EXPECT_EQ(Ticked(dialog.tickDiv0), param.tapped == 0);
    EXPECT_EQ(Ticked(dialog.tickDiv1), param.tapped == 1);
    // Long enough for a hide animation to end, so a dialog that had begun to close would be gone
    // by the check.
    RunSeconds(CLOSED);
    EXPECT_TRUE(controller->IsDialogShowing(DialogType::Settings));
}

// FreshPicksTheTickedLong taps the option that is already ticked by default: the tick does not
// move, but the style must now count as chosen.
INSTANTIATE_TEST_SUITE_P(Choices, SettingChoiceTest,
                         ::testing::Values(SettingCase{"FreshPicksBracket", -1, 1},
                                           SettingCase{"FreshPicksTheTickedLong", -1, 0},
                                           SettingCase{"BracketPicksLong", 1, 0},
                                           SettingCase{"BracketPicksBracketAgain", 1, 1}),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(DivisionStyleTest, PickingInTheDivisionQuestionStoresRunsOnCloseAndCloses) {
    DivOptionDialog& dialog = Open<DivOptionDialog>(DialogType::DivOption);
    int opened = 0;
    // Runs inside the Click below, before any frame, and finds the new style already stored.
    dialog.onClose = [&] {
        ++opened;
        EXPECT_EQ(Utils::GetDivisonType(), 1) << "stored before onClose";
    };
    Click(dialog, "DivOption1");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Utils::IsSettingDivType());
    RunSeconds(CLOSED);
    EXPECT_FALSE(controller->IsDialogShowing());
    EXPECT_EQ(Utils::GetDivisonType(), 1);
    EXPECT_TRUE(store.HasKey("division_type"));
}

TEST_F(DivisionStyleTest, ClosingTheDivisionQuestionWithoutPickingStoresNothing) {
    // Neither way of leaving the question runs onClose, so the callback stands for a choice made
    // and not for every close.
    for (bool byBack : {true, false}) {
        DivOptionDialog& dialog = Open<DivOptionDialog>(DialogType::DivOption);
        int opened = 0;
        dialog.onClose = [&opened] { ++opened; };
        if (byBack)
            PressBack();
        else
            Click(dialog, "CloseButton");
        RunSeconds(CLOSED);
        EXPECT_FALSE(controller->IsDialogShowing());
        EXPECT_EQ(opened, 0);
        EXPECT_FALSE(Utils::IsSettingDivType());
        EXPECT_FALSE(store.HasKey("division_type"));
    }
}

}  // namespace
}  // namespace Orvane
