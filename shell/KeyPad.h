#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Orvane {

// An on-screen keypad, for the devices that have no keyboard: each key adds
// its text to the entry (up to maxLength characters), the erase key takes the
// last character off, and the entry is shown as it is typed.
class KeyPad final : public Cloneable<KeyPad> {
public:
    struct Key {
        Ref<Button> button;
        std::string text;  // empty: the erase key
    };

    // Scene data.
    std::vector<Key> keys;
    Ref<Text> shown;
    std::size_t maxLength = 3;

    std::string entry;
    // Raised after every change of the entry; set by the owner when it wakes.
    std::function<void()> onChanged;

    void Press(const std::string& text);
    void Erase();
    void SetEntry(std::string text);

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;

private:
    void Changed();
};

}  // namespace Orvane
