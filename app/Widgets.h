#pragma once

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Node.h"

#include <string>
#include <string_view>

namespace Orvane {

class Image;

// Builders for the app's common template parts in the house style (Theme).
class Widgets {
public:
    Widgets() = delete;

    // Makes node fill its parent.
    static Node& Stretch(Node& node);
    // A node filling its parent that scales with the screen from the reference resolution.
    static Node& ScreenCanvas(Node& parent, std::string name);
    // A full-size flat colour behind everything else.
    static Node& Backdrop(Node& parent, Color color);
    static Node& Label(Node& parent, std::string name, std::string text, float size, Color color,
                       bool bold = false, TextAlign alignment = TextAlign::Center);
    // A pill-shaped button with a label and a shadow underneath. Returns the
    // pressable face (the node carrying the Button), where button behaviours go.
    static Node& PillButton(Node& parent, std::string name, std::string label, Color face, Color ink);
    // A packaged picture that takes no presses, `size` big, its centre at `position`.
    static Image& Picture(Node& parent, std::string name, std::string picture, Vector2 size,
                          Vector2 position = {});
    // A round button with a white icon picture on a coloured face; returns the face.
    static Node& IconButton(Node& parent, std::string name, std::string picture, Color face);
};

}  // namespace Orvane
