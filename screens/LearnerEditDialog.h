#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/Dialog.h"
#include "shell/KeyPad.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// A new learner, or a change of one, in two steps: the name (typed on the
// letter keys, or one of a few friendly suggestions), then the picture (one
// of the pet's looks or a colour). OK on the second step stores it.
class LearnerEditDialog final : public Cloneable<LearnerEditDialog, Dialog> {
public:
    static constexpr std::size_t NAME_LENGTH = 12;

    struct Suggestion {
        Ref<Button> button;
        std::string name;
    };
    struct PictureChoice {
        Ref<Button> button;
        Ref<Node> tick;
        std::string picture;
    };

    // Scene data.
    Ref<Text> title;
    Ref<Node> nameStep;
    Ref<KeyPad> letters;
    std::vector<Suggestion> suggestions;
    Ref<Button> nextButton;  // to the picture; pressable once there is a name
    Ref<Node> pictureStep;
    std::vector<PictureChoice> pictures;
    Ref<Button> okButton;

    std::string learnerId;  // empty for a new learner
    std::string picture;

    // Stacked over the dialog on screen, which comes back after it.
    static void Open(std::string_view learnerId);

    void Show() override;
    void ShowPictureStep();
    void ChoosePicture(const std::string& chosen);
    void Store();

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Orvane
