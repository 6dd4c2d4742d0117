/*
 * Edits a short UTF-8 entry from key clicks; changes made through its methods end in Changed,
 * which updates the display before telling the owner.
 */
#include "shell/KeyPad.h"

#include "platform/scene/CloneMap.h"

namespace Orvane {
namespace {

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so the two bytes of "ü" count
// as one.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

void KeyPad::Awake() {
    for (Key& key : keys)
        if (key.button) {
            if (key.text.empty())
                key.button->onClick = [this] { Erase(); };
            else
                key.button->onClick = [this, text = key.text] { Press(text); };
        }
    Changed();
}

void KeyPad::Press(const std::string& text) {
    // A key whose text does not fit whole is ignored. SetEntry does not apply this limit.
    if (Characters(entry) + Characters(text) > maxLength) return;
    entry += text;
    Changed();
}

// One character off, with all the bytes of a letter such as "ü".
void KeyPad::Erase() {
    if (entry.empty()) return;
    // Steps back to the lead byte: in "1ü", three bytes, end moves from 2 to 1 and "1" remains.
    std::size_t end = entry.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(entry[end]) & 0xC0) == 0x80) --end;
    entry.erase(end);
    Changed();
}

void KeyPad::SetEntry(std::string text) {
    entry = std::move(text);
    Changed();
}

void KeyPad::Changed() {
    if (shown) shown->text = entry;
    if (onChanged) onChanged();
}

void KeyPad::RemapReferences(const CloneMap& map) {
    for (Key& key : keys) map.Remap(key.button);
    map.Remap(shown);
}

}  // namespace Orvane
