/*
 * Lays out a block of keys and binds them to a KeyPad component. Build takes its measurements from
 * Size, so a caller can use Size to line other controls up with the same edges.
 */
#include "app/dialogs/KeyPadTemplate.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/KeyPad.h"

namespace Orvane {

Vector2 KeyPadTemplate::Size(std::size_t keys, int columns, Vector2 key, float gap) {
    // Rounds up, so a part-filled last row counts in full: 11 keys in 3 columns give 13 / 3 = 4
    // rows. Needs at least one key and one column.
    const int rows = static_cast<int>((keys + columns - 1) / columns);
    return {columns * key.x + (columns - 1) * gap, rows * key.y + (rows - 1) * gap};
}

KeyPad& KeyPadTemplate::Build(Node& parent, const std::vector<std::string>& keys, int columns, Vector2 key,
                              Vector2 centre, float gap) {
    KeyPad& pad = parent.AddComponent<KeyPad>();
    const Vector2 block = Size(keys.size(), columns, key, gap);
    // The centre of the first key, not the block's corner; the other keys step right and down from
    // it.
    const Vector2 topLeft = centre + Vector2{-block.x / 2 + key.x / 2, block.y / 2 - key.y / 2};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& text = keys[i];
        const bool erase = text.empty();
        Node& face = Widgets::PillButton(parent, erase ? "EraseKey" : "Key_" + text, erase ? "" : text,
                                         erase ? Theme::BACKGROUND_ALT : Theme::PRIMARY,
                                         erase ? Theme::INK : Theme::ON_PRIMARY);
        Node& container = *face.Parent();
        container.sizeDelta = key;
        const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
        container.anchoredPosition = topLeft + Vector2{column * (key.x + gap), -row * (key.y + gap)};
        if (erase) Widgets::Picture(face, "Icon", "back", {key.y * 0.5f, key.y * 0.5f});
        // The erase key is bound with its empty text, which is what tells it from the others.
        pad.keys.push_back({*face.GetComponent<Button>(), text});
    }
    return pad;
}

}  // namespace Orvane
