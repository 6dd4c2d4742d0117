#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orvane {

class Image;
class ScrollView;
class Text;

// Builders for the app's common template parts in the house style (Theme).
class Widgets {
public:
    Widgets() = delete;

    // The anchor and pivot of a node placed from its parent's top-left corner (y up).
    static constexpr Vector2 TOP_LEFT{0.0f, 1.0f};

    // Makes node fill its parent.
    static Node& Stretch(Node& node);
    // A node "Fit" filling parent that scales what it holds down whole where `content`
    // units (centred) do not fit, keeping `margin` above and below (FitScale).
    static Node& Fit(Node& parent, Vector2 content, float margin);
    // Puts node's `pivot` point at `position` from its parent's `anchor` point.
    static Node& Place(Node& node, Vector2 anchor, Vector2 position, Vector2 size) {
        return Place(node, anchor, position, size, anchor);
    }
    static Node& Place(Node& node, Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot);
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
    // A compact pill button (caption-size label, a touch target high) whose top-left
    // corner is at `position` from its parent's; returns the face.
    static Node& SmallButton(Node& parent, std::string name, std::string label, Vector2 position, float width,
                             Color face, Color ink, std::function<void()> onClick);
    // A flat rounded colour on node that takes no presses.
    static Image& Fill(Node& node, Color color, float radius);
    // A green disc `size` across with a white check on it, as a child of parent.
    static Node& Tick(Node& parent, std::string name, float size);
    // The heart counter of the home header and the lesson's top bar: a heart picture
    // `side` big with a label on it (hearts are unlimited, so the label stays quiet).
    static Text& HeartCounter(Node& parent, std::string name, std::string labelName, std::string label,
                              float side);
    // Makes `view` a clipped vertical scroll view of a content `contentName` hanging from its top: a
    // centred column `cellWidth` wide that becomes as many as the width holds (a ColumnFlowLayout that
    // grows with its children), the columns and their children apart by the house spacing.
    static ScrollView& ColumnScroll(Node& view, std::string contentName, float cellWidth);
    // A flat rounded panel with a quiet border, its top-left corner at `position`
    // from its parent's; returns the face inside the border.
    static Node& Panel(Node& parent, std::string name, Vector2 position, Vector2 size, Color fill);
};

}  // namespace Orvane
