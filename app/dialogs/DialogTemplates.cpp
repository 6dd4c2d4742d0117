/*
 * Runs every registered builder once, owning the trees in one list and pointing to them by type
 * number in another.
 */
#include "app/dialogs/DialogTemplates.h"

#include "app/dialogs/DialogRegistry.h"

namespace Orvane {

DialogTemplates::DialogTemplates() {
    for (const DialogEntry& entry : DialogRegistry()) {
        std::unique_ptr<Node> dialog = entry.build();
        const auto index = static_cast<std::size_t>(entry.type);
        // Rows may come in any type order, so the list grows only when a number lies past its end.
        if (list_.size() <= index) list_.resize(index + 1);
        list_[index] = *dialog;
        all_.push_back(std::move(dialog));
    }
}

std::vector<Ref<const Node>> DialogTemplates::List() const { return list_; }

const Node* DialogTemplates::Find(std::string_view name) const {
    for (const auto& dialog : all_)
        if (dialog->name == name) return dialog.get();
    return nullptr;
}

}  // namespace Orvane
