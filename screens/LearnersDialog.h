#pragma once

#include "learners/Learner.h"
#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Button.h"
#include "shell/Dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvane {

// The learner settings, behind the grown-up gate: a tile per learner (the
// pressed one chosen, ticked), a new learner, changing the chosen one's name
// and picture, removing it (after a yes/no question; never the last one),
// "Save this learner to a file" and "Add a learner from a file".
class LearnersDialog final : public Cloneable<LearnersDialog, Dialog> {
public:
    static constexpr std::size_t MAX_LEARNERS = 8;  // the tiles the dialog holds

    // Scene data.
    Ref<Node> tiles;
    // Inactive, outside `tiles`: a Button with a LearnerPortrait, a Text "Name" and a "Tick".
    Ref<const Node> tileTemplate;
    Ref<Button> newButton;
    Ref<Button> changeButton;
    Ref<Button> removeButton;
    Ref<Button> saveButton;
    Ref<Button> fromFileButton;

    std::string chosen;  // a learner's id

    void Show() override;
    // The home screen behind is built again when the roster changed (its
    // learner chip, the heart of one learner).
    void Close() override;
    void Choose(const std::string& learnerId);
    void AddLearner();
    void ChangeLearner();
    void AskRemove();
    void SaveLearner();
    void AddFromFile();

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;

private:
    void Fill();
    std::optional<std::vector<Learner>> opened_;  // the roster when the dialog first opened
};

}  // namespace Orvane
