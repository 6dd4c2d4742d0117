/*
 * Adds an invisible button over a picture and returns its ReadAloudButton, for the caller to set
 * up further.
 */
#include "app/dialogs/SpeakArea.h"

#include "app/Theme.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

#include <algorithm>

namespace Orvane {

ReadAloudButton& AddSpeakArea(Node& parent, std::string name, Vector2 position, Vector2 size) {
    Node& node = parent.CreateChild(std::move(name));
    // Each side is raised on its own, so a wide, low picture gets a taller patch but keeps its
    // width.
    node.sizeDelta = {std::max(size.x, Theme::TOUCH_MIN), std::max(size.y, Theme::TOUCH_MIN)};
    node.anchoredPosition = position;
    Image& patch = node.AddComponent<Image>();
    // Fully clear, yet still the target for presses.
    patch.color = {1.0f, 1.0f, 1.0f, 0.0f};
    patch.raycastTarget = true;
    Button& button = node.AddComponent<Button>();
    button.targetGraphic = patch;
    button.transition = Button::Transition::None;
    ReadAloudButton& speaker = node.AddComponent<ReadAloudButton>();
    speaker.button = button;
    return speaker;
}

}  // namespace Orvane
