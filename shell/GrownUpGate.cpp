/*
 * Runs the gate from request to answer. Ask stores the callback on the scene's gate and shows it,
 * and Show draws a fresh sum and returns to the hold step. The hold button then leads to OnHeld,
 * which brings up the question, and the OK button leads to Check, which compares the typed digits
 * with the product.
 */
#include "shell/GrownUpGate.h"

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/CloneMap.h"
#include "platform/services/Services.h"
#include "platform/services/Translation.h"
#include "shell/DialogController.h"
#include "shell/NumberWords.h"
#include "shell/Toast.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

constexpr float REFUSED_SECONDS = 2.5f;

}  // namespace

void GrownUpGate::Ask(std::function<void()> onPassed, DialogShow option) {
    DialogController* dialogs = DialogController::instance.Get();
    auto* gate = dialogs ? dynamic_cast<GrownUpGate*>(dialogs->GetDialog(DialogType::GrownUpGate)) : nullptr;
    if (!gate) {
        Log("GrownUpGate: no gate in this scene; nothing opened");
        return;
    }
    // Replaces a callback left from an earlier Ask, so only the latest request can be let through.
    gate->onPassed = std::move(onPassed);
    dialogs->ShowDialog(*gate, option);
}

std::string GrownUpGate::Question(int first, int second) {
    const std::string& language = Translation::Language();
    return Format(Tr("What is {0} times {1}?"),
                  {NumberWords::Say(first, language), NumberWords::Say(second, language)});
}

void GrownUpGate::Awake() {
    Dialog::Awake();
    if (hold) {
        hold->holdSeconds = HOLD_SECONDS;
        hold->onHeld = [this] { OnHeld(); };
    }
    if (okButton) okButton->onClick = [this] { Check(); };
    if (keypad)
        keypad->onChanged = [this] {
            if (okButton) okButton->interactable = !keypad->entry.empty();
        };
}

void GrownUpGate::Show() {
    RandomSource& random = Services::Random();
    // Range leaves out its upper end, hence the + 1. The products run from 12 * 3 = 36 to 99 * 9 =
    // 891, so three digits on the keypad are enough.
    first = random.Range(MIN_FIRST, MAX_FIRST + 1);
    second = random.Range(MIN_SECOND, MAX_SECOND + 1);
    if (holdStep) holdStep->SetActive(true);
    if (questionStep) questionStep->SetActive(false);
    if (questionText) questionText->text = Question(first, second);
    // Clearing goes through SetEntry so that onChanged runs and the OK button is disabled until
    // something is typed.
    if (keypad) keypad->SetEntry("");
    Dialog::Show();
}

void GrownUpGate::OnHeld() {
    PlayClick();
    if (holdStep) holdStep->SetActive(false);
    if (questionStep) questionStep->SetActive(true);
}

void GrownUpGate::Check() {
    if (!keypad || !IsShowing()) return;
    PlayClick();
    // Compared as text: for 12 times 3, "36" passes but "036" does not.
    const bool right = keypad->entry == std::to_string(first * second);
    std::function<void()> passed = right ? std::move(onPassed) : nullptr;
    // The member is emptied before closing, so one Ask lets through at most once, and a callback
    // that calls Ask again can store its successor without destroying the function that is
    // running.
    onPassed = nullptr;
    Close();
    if (!right) {
        if (Toast* toast = Toast::instance.Get()) toast->ShowMessage(Tr(REFUSED), REFUSED_SECONDS);
        return;
    }
    if (passed) passed();  // last: it may open another dialog in the gate's place
}

void GrownUpGate::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    map.Remap(holdStep);
    map.Remap(hold);
    map.Remap(questionStep);
    map.Remap(questionText);
    map.Remap(keypad);
    map.Remap(okButton);
}

void GrownUpGate::Describe(nlohmann::json& state) const {
    Dialog::Describe(state);
    state["step"] = questionStep && questionStep->ActiveSelf() ? "question" : "hold";
    state["first"] = first;
    state["second"] = second;
}

}  // namespace Orvane
