/*
 * Holds the table that ties each dialog type to the function that builds its template. Reading the
 * table builds nothing: DialogTemplates walks it and calls each builder, then files the result
 * under the type's number, so a dialog missing here gets no template there.
 */
#include "app/dialogs/DialogRegistry.h"

#include "app/dialogs/DivisionDialogs.h"
#include "app/dialogs/GrownUpDialogs.h"
#include "app/dialogs/LessonDialogs.h"
#include "app/dialogs/PetShopDialog.h"
#include "app/dialogs/RewardDialogs.h"
#include "app/dialogs/ShellDialogs.h"
#include "app/dialogs/TeachDialogs.h"
#include "app/learners/LearnerDialogs.h"

namespace Orvane {

const std::vector<DialogEntry>& DialogRegistry() {
    // Filled on the first call and kept until the program ends, so callers may hold the reference.
    // The order of rows decides the order of DialogTemplates::All(), but not the slots of List().
    // Keep each type to one row: with two, the later template would take the slot.
    static const std::vector<DialogEntry> entries = {
        {DialogType::YesNo, ShellDialogs::YesNo, ""},
        {DialogType::Ok, ShellDialogs::Ok, ""},
        {DialogType::RateGame, ShellDialogs::Rate, "dialog_rate"},
        {DialogType::Pause, LessonDialogs::Pause, ""},
        {DialogType::EndGame, LessonDialogs::EndGame, ""},
        {DialogType::DailyGift, RewardDialogs::Gift, "dialog_gift"},
        {DialogType::Claim, RewardDialogs::Claim, ""},
        {DialogType::Settings, DivisionDialogs::Settings, "dialog_settings"},
        {DialogType::DivOption, DivisionDialogs::DivOption, "dialog_division_style"},
        {DialogType::Achievements, RewardDialogs::Achievements, ""},
        {DialogType::Teach, TeachDialogs::Teach, "teach_empty"},
        {DialogType::TeachOffer, ShellDialogs::TeachOffer, ""},  // the tour opens it as the home screen does
        {DialogType::PetShop, PetShopDialog::Build, "dialog_pet_shop"},
        {DialogType::QuitGame, ShellDialogs::QuitGame, "dialog_quit"},
        {DialogType::Misread, TeachDialogs::Misread, ""},
        {DialogType::GrownUpGate, GrownUpDialogs::Gate, "dialog_grown_up_gate"},
        {DialogType::GrownUps, GrownUpDialogs::GrownUps, "dialog_grown_ups"},
        {DialogType::Learners, LearnerDialogs::Learners, "dialog_learners"},
        {DialogType::LearnerEdit, LearnerDialogs::LearnerEdit, "dialog_learner_edit"},
        {DialogType::LearnerFiles, LearnerDialogs::LearnerFiles, ""},
    };
    return entries;
}

}  // namespace Orvane
