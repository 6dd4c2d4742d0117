#pragma once

#include "platform/core/Vector2.h"

#include <string>
#include <vector>

namespace Orvane {

class KeyPad;
class Node;

// Builds an on-screen keypad in the house style: the keys in rows of
// `columns`, `gap` apart, each a pill `key` big ("Key_<text>"; the erase key, an empty
// text, is "EraseKey" and shows a back arrow), and a KeyPad on `parent`
// bound to them. The keys' block is centred at `centre`.
class KeyPadTemplate {
public:
    KeyPadTemplate() = delete;

    static KeyPad& Build(Node& parent, const std::vector<std::string>& keys, int columns, Vector2 key,
                         Vector2 centre, float gap = GAP);
    // The block's size for that many keys.
    static Vector2 Size(std::size_t keys, int columns, Vector2 key, float gap = GAP);

    static constexpr float GAP = 10.0f;
};

}  // namespace Orvane
