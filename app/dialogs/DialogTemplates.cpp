#include "app/dialogs/DialogTemplates.h"

#include "app/dialogs/DivisionDialogs.h"
#include "app/dialogs/LessonDialogs.h"
#include "app/dialogs/PetShopDialog.h"
#include "app/dialogs/RewardDialogs.h"
#include "app/dialogs/ShellDialogs.h"
#include "app/dialogs/TeachDialogs.h"

namespace Orvane {

// One line per dialog: the type it is shown by, and its template builder.
DialogTemplates::DialogTemplates() {
    Add(DialogType::YesNo, ShellDialogs::YesNo());
    Add(DialogType::Ok, ShellDialogs::Ok());
    Add(DialogType::Pause, LessonDialogs::Pause());
    Add(DialogType::EndGame, LessonDialogs::EndGame());
    Add(DialogType::RateGame, ShellDialogs::Rate());
    Add(DialogType::Settings, DivisionDialogs::Settings());
    Add(DialogType::DivOption, DivisionDialogs::DivOption());
    Add(DialogType::Claim, RewardDialogs::Claim());
    Add(DialogType::Achievements, RewardDialogs::Achievements());
    Add(DialogType::DailyGift, RewardDialogs::Gift());
    Add(DialogType::PetShop, PetShopDialog::Build());
    Add(DialogType::Teach, TeachDialogs::Teach());
    Add(DialogType::TeachOffer, ShellDialogs::TeachOffer());
    AddUntyped(ShellDialogs::QuitGame());
}

void DialogTemplates::Add(DialogType type, std::unique_ptr<Node> dialog) {
    const auto index = static_cast<std::size_t>(type);
    if (list_.size() <= index) list_.resize(index + 1);
    list_[index] = *dialog;
    all_.push_back(std::move(dialog));
}

void DialogTemplates::AddUntyped(std::unique_ptr<Node> dialog) { all_.push_back(std::move(dialog)); }

std::vector<Ref<const Node>> DialogTemplates::List() const { return list_; }

const Node* DialogTemplates::Find(std::string_view name) const {
    for (const auto& dialog : all_)
        if (dialog->name == name) return dialog.get();
    return nullptr;
}

}  // namespace Orvane
