/*
 * Builds interface nodes by adding children and components to a node the caller owns, then hands
 * back the part the caller goes on with. Stretch and Place do the layout for the other builders.
 * Buttons and panels are made of an outer node, which holds position and size, and a stretched
 * inner face, which is what they return; to move or resize one, go through the face's Parent().
 * Stretch and Label overwrite a node's size, so insets and final boxes have to be set after them.
 */
#include "app/Widgets.h"

#include "app/Theme.h"
#include "platform/scene/CanvasScaler.h"
#include "platform/scene/RectMask.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ColumnFlowLayout.h"
#include "platform/widgets/FitScale.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

namespace Orvane {
namespace {

// A shadow under a face of the same shape: container -> [Shadow, Face].
Node& ShadowedFace(Node& parent, std::string name, Vector2 size, float radius, Color face) {
    // The container alone has a fixed size. Shadow and face stretch over it, so resizing the
    // container later, as SmallButton does, keeps the two aligned.
    Node& container = parent.CreateChild(std::move(name));
    container.sizeDelta = size;
    Node& shadow = Widgets::Stretch(container.CreateChild("Shadow"));
    shadow.anchoredPosition = {0.0f, -Theme::SHADOW_OFFSET};
    Image& shadowImage = shadow.AddComponent<Image>();
    shadowImage.color = Theme::SHADOW;
    shadowImage.cornerRadius = radius;
    shadowImage.raycastTarget = false;

    // Created after the shadow so that it lies on top of it. The caller's name went to the
    // container; this node is called "Face" in each button.
    Node& faceNode = Widgets::Stretch(container.CreateChild("Face"));
    Image& faceImage = faceNode.AddComponent<Image>();
    faceImage.color = face;
    faceImage.cornerRadius = radius;
    Button& button = faceNode.AddComponent<Button>();
    button.targetGraphic = faceImage;
    button.pressedColor = {0.85f, 0.85f, 0.85f, 1.0f};
    return faceNode;
}

}  // namespace

// With the anchors at opposite corners, sizeDelta is the difference from the parent's size: zero
// fills it, and a negative value set afterwards insets the node by half that amount on each side.
Node& Widgets::Stretch(Node& node) {
    node.anchorMin = {0.0f, 0.0f};
    node.anchorMax = {1.0f, 1.0f};
    node.sizeDelta = {0.0f, 0.0f};
    node.anchoredPosition = {0.0f, 0.0f};
    return node;
}

Node& Widgets::Fit(Node& parent, Vector2 content, float margin) {
    Node& fit = Stretch(parent.CreateChild("Fit"));
    FitScale& scale = fit.AddComponent<FitScale>();
    scale.content = content;
    scale.margin = margin;
    return fit;
}

// Both anchors meet in one point, so sizeDelta is the node's real size here. With TOP_LEFT and y
// pointing up, positions further down the parent have a negative y.
Node& Widgets::Place(Node& node, Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    node.anchorMin = node.anchorMax = anchor;
    node.pivot = pivot;
    node.anchoredPosition = position;
    node.sizeDelta = size;
    return node;
}

Node& Widgets::ScreenCanvas(Node& parent, std::string name) {
    Node& canvas = parent.CreateChild(std::move(name));
    CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.referenceResolution = Theme::REFERENCE_RESOLUTION;
    // Half way between width and height keeps the reference units in both
    // orientations of the reference screen (1280x800 and 800x1280).
    scaler.matchWidthOrHeight = 0.5f;
    // A phone held upright would shrink the design to 0.57: the canvas keeps
    // its touch targets finger-sized and gets fewer units across instead.
    scaler.minScale = Theme::MIN_CANVAS_SCALE;
    // A 320-pixel window at a scale of 2/3 would have 480 units across, below the 560 asked for,
    // so its scale has to drop to 320 / 560, about 0.57.
    scaler.minWidth = Theme::MIN_CANVAS_WIDTH;
    return canvas;
}

Node& Widgets::Backdrop(Node& parent, Color color) {
    // Index 0 puts it before its siblings, so it can be added after other children and still lie
    // behind them.
    Node& backdrop = Stretch(parent.CreateChild("Backdrop", 0));
    Image& image = backdrop.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return backdrop;
}

// Returns the text rather than the heart, so the caller can change the count directly. Stretch
// replaces the wide default box of Label with the heart's own square.
Text& Widgets::HeartCounter(Node& parent, std::string name, std::string labelName, std::string label,
                            float side) {
    Node& heart = parent.CreateChild(std::move(name));
    heart.sizeDelta = {side, side};
    Image& picture = heart.AddComponent<Image>();
    picture.picture = "heart";
    picture.raycastTarget = false;
    Node& text = Stretch(
        Label(heart, std::move(labelName), std::move(label), Theme::CAPTION_SIZE, Theme::ON_PRIMARY, true));
    return *text.GetComponent<Text>();
}

Node& Widgets::Label(Node& parent, std::string name, std::string text, float size, Color color, bool bold,
                     TextAlign alignment) {
    Node& node = parent.CreateChild(std::move(name));
    // A provisional box: 800 wide and one and a half times the type size high, 42 for size 28.
    // Callers that need another box call Stretch or Place on the returned node.
    node.sizeDelta = {800.0f, size * 1.5f};
    Text& label = node.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    // A longer translation is drawn smaller rather than past its box, never below the smallest readable size.
    label.minFontSize = std::min(size, Theme::CAPTION_SIZE);
    label.color = color;
    label.bold = bold;
    label.alignment = alignment;
    label.raycastTarget = false;
    return node;
}

Node& Widgets::PillButton(Node& parent, std::string name, std::string label, Color face, Color ink) {
    // 360 x 80 units. The corner radius passed below is half the height, 40, which makes the ends
    // round.
    const Vector2 size{Theme::BUTTON_MIN_WIDTH + 120.0f, Theme::BUTTON_HEIGHT};
    Node& faceNode = ShadowedFace(parent, std::move(name), size, size.y * 0.5f, face);
    Stretch(Label(faceNode, "Label", std::move(label), Theme::BUTTON_SIZE, ink, true));
    return faceNode;
}

Image& Widgets::Picture(Node& parent, std::string name, std::string picture, Vector2 size, Vector2 position) {
    Node& node = parent.CreateChild(std::move(name));
    node.sizeDelta = size;
    node.anchoredPosition = position;
    Image& image = node.AddComponent<Image>();
    image.picture = std::move(picture);
    image.raycastTarget = false;
    return image;
}

Node& Widgets::IconButton(Node& parent, std::string name, std::string picture, Color face) {
    const Vector2 size{Theme::ICON_BUTTON, Theme::ICON_BUTTON};
    Node& faceNode = ShadowedFace(parent, std::move(name), size, size.x * 0.5f, face);
    Node& icon = Stretch(faceNode.CreateChild("Icon"));
    // Takes 30% of the button off both dimensions: 72 - 21.6 leaves an icon of 50.4 units, centred
    // on the face.
    icon.sizeDelta = {-Theme::ICON_BUTTON * 0.3f, -Theme::ICON_BUTTON * 0.3f};
    Image& image = icon.AddComponent<Image>();
    image.picture = std::move(picture);
    image.raycastTarget = false;
    return faceNode;
}

Node& Widgets::SmallButton(Node& parent, std::string name, std::string label, Vector2 position, float width,
                           Color face, Color ink, std::function<void()> onClick) {
    Node& button = PillButton(parent, std::move(name), std::move(label), face, ink);
    // Moves and resizes the container, not the face, so the shadow follows. The height is 72 + 8 =
    // 80, the same as PillButton's, so the corner radius chosen there still fits.
    Place(*button.Parent(), TOP_LEFT, position, {width, Theme::TOUCH_MIN + 8.0f});
    // Label set the smallest size to 22 when it was built at 32. With the size now 22 as well, the
    // text has no room left to shrink, so the label must fit the given width.
    button.FindDescendant("Label")->GetComponent<Text>()->fontSize = Theme::CAPTION_SIZE;
    button.GetComponent<Button>()->onClick = std::move(onClick);
    return button;
}

Image& Widgets::Fill(Node& node, Color color, float radius) {
    Image& image = node.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = radius;
    image.raycastTarget = false;
    return image;
}

Node& Widgets::Tick(Node& parent, std::string name, float size) {
    Node& tick = parent.CreateChild(std::move(name));
    tick.sizeDelta = {size, size};
    Fill(tick, Theme::SUCCESS, size / 2);
    Node& mark = Stretch(tick.CreateChild("Mark"));
    // The mark loses 35% of the disc's size: a tick of 40 holds a check of 26.
    mark.sizeDelta = {-size * 0.35f, -size * 0.35f};
    Image& check = mark.AddComponent<Image>();
    check.picture = "check";
    check.raycastTarget = false;
    return tick;
}

Node& Widgets::Panel(Node& parent, std::string name, Vector2 position, Vector2 size, Color fill) {
    // The outer node is named with "Border" added, and the plain name goes to the face. The name
    // is still needed here, so it is moved from only when the face is created.
    Node& border = Place(parent.CreateChild(name + "Border"), TOP_LEFT, position, size);
    Image& edge = border.AddComponent<Image>();
    edge.color = Theme::BORDER;
    edge.cornerRadius = Theme::PANEL_RADIUS;
    edge.raycastTarget = false;
    Node& face = Stretch(border.CreateChild(std::move(name)));
    // Leaves 3 units of border on each side, so a panel 360 wide has a face of 354, and children
    // placed on the face start 3 units inside the panel's corner. The face's radius is smaller by
    // the same 3 units, which keeps the border even around the corners.
    face.sizeDelta = {-2.0f * Theme::BOX_BORDER, -2.0f * Theme::BOX_BORDER};
    Image& fillImage = face.AddComponent<Image>();
    fillImage.color = fill;
    fillImage.cornerRadius = Theme::PANEL_RADIUS - Theme::BOX_BORDER;
    return face;
}

ScrollView& Widgets::ColumnScroll(Node& view, std::string contentName, float cellWidth) {
    view.AddComponent<RectMask>();
    Node& content = view.CreateChild(std::move(contentName));
    // Anchored along the top edge with the pivot at the top, so the content takes the view's width
    // and grows downwards. Its height starts at zero and is left to the layout through fitContent.
    content.anchorMin = {0.0f, 1.0f};
    content.anchorMax = {1.0f, 1.0f};
    content.pivot = {0.5f, 1.0f};
    content.sizeDelta = {0.0f, 0.0f};
    ColumnFlowLayout& column = content.AddComponent<ColumnFlowLayout>();
    column.fitContent = true;
    column.cellWidth = cellWidth;
    column.spacing = Theme::SPACING * 1.5f;
    column.columnSpacing = Theme::MARGIN;
    ScrollView& scroll = view.AddComponent<ScrollView>();
    scroll.content = content;
    scroll.horizontal = false;
    return scroll;
}

}  // namespace Orvane
