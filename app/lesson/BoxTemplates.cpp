/*
 * Builds the handwriting boxes' templates as node trees held by one BoxTemplates object.
 * BuildDigitBox makes the common base, a bordered area with a hidden digit label, and the other
 * digit boxes add to it or change its picture. The plain text cell and the drawing sheet are built
 * apart from it. Stroke lines are separate templates: the scratch line is given to the drawing
 * sheet, and the ink line goes to a scene's pool through AddLinePooler.
 */
#include "app/lesson/BoxTemplates.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "layouts/DrawBox.h"
#include "layouts/TextBox.h"
#include "layouts/WriteBox.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UILineRenderer.h"
#include "recognition/LinePooler.h"
#include "recognition/NumberBox.h"
#include "screens/TeachBox.h"

namespace Orvane {
namespace {

// The node carries colour and width but no points.
std::unique_ptr<Node> BuildLine(Color color, float width) {
    auto line = std::make_unique<Node>("Line");
    UILineRenderer& renderer = line->AddComponent<UILineRenderer>();
    renderer.color = color;
    renderer.lineWidth = width;
    return line;
}

Text& DigitLabel(Node& parent, std::string name, float size, Color color) {
    Text& text = Widgets::Stretch(parent.CreateChild(std::move(name))).AddComponent<Text>();
    text.fontSize = size;
    text.bold = true;
    text.color = color;
    text.alignment = TextAlign::Center;
    // The label covers its whole parent, so it must let touches through to the box below.
    text.raycastTarget = false;
    return text;
}

// A white writing area with a quiet border; the digit label stays hidden until
// a digit is recognised.
template <class Box>
std::unique_ptr<Node> BuildDigitBox(std::string name) {
    // Box can be any component with numberText and the three text colours. The label is a child of
    // the same node, so the box and its digit form one tree.
    auto node = std::make_unique<Node>(std::move(name));
    node->sizeDelta = {Theme::BOX_WIDTH, Theme::BOX_HEIGHT};
    node->AddComponent<Image>().picture = BoxTemplates::NORMAL_PICTURE;
    Box& box = node->AddComponent<Box>();
    Text& label = DigitLabel(*node, "NumberText", Theme::DIGIT_SIZE, Theme::INK);
    label.GetNode().SetActive(false);
    box.numberText = label;
    box.firstTextColor = Theme::ACCENT;
    box.secondTextColor = Theme::PRIMARY;
    box.lastTextColor = Theme::INK;
    return node;
}

std::unique_ptr<Node> BuildWriteBox() {
    std::unique_ptr<Node> node = BuildDigitBox<WriteBox>("WriteBox");
    WriteBox& box = *node->GetComponent<WriteBox>();
    // The same picture BuildDigitBox has put on the Image; the box keeps its name here beside the
    // wrong one so that it can switch between them.
    box.normalSprite = BoxTemplates::NORMAL_PICTURE;
    box.wrongSprite = BoxTemplates::WRONG_PICTURE;

    Node& strike = node->CreateChild("WrongLine");
    Image& strikeImage = strike.AddComponent<Image>();
    strikeImage.picture = BoxTemplates::STRIKE_PICTURE;
    strikeImage.color = Theme::DANGER;
    strikeImage.raycastTarget = false;
    // A new box shows no strike until its answer is marked wrong.
    strike.SetActive(false);
    box.wrongLine = strike;

    // The correct digit, drawn as large as the child's beside it.
    box.answerText = DigitLabel(*node, "AnswerText", Theme::DIGIT_SIZE, Theme::SUCCESS_INK);
    // Comes last, when the digit label, strike and answer label are all assigned.
    box.UpdateSize();
    return node;
}

std::unique_ptr<Node> BuildRemainderBox() {
    std::unique_ptr<Node> node = BuildWriteBox();
    node->name = "RemainderBox";
    node->GetComponent<Image>()->picture = BoxTemplates::REMAINDER_PICTURE;
    node->GetComponent<WriteBox>()->normalSprite = BoxTemplates::REMAINDER_PICTURE;
    Text& tag = DigitLabel(*node, "RemainderTag", Theme::DIGIT_SIZE * 0.4f, Theme::ACCENT);
    Node& corner = tag.GetNode();
    // DigitLabel stretches the tag over the whole box; these anchors cut it down to the top-left
    // corner, 34% of the width and 38% of the height.
    corner.anchorMin = {0.0f, 0.62f};
    corner.anchorMax = {0.34f, 1.0f};
    // TRANSLATORS: the short mark of a division's remainder, as in "17 : 5 = 3 r 2".
    tag.text = Tr("r");
    return node;
}

std::unique_ptr<Node> BuildDraftBox() {
    // Based on NumberBox, so it has no strike, answer label or wrong picture to keep in step.
    std::unique_ptr<Node> node = BuildDigitBox<NumberBox>("DraftBox");
    node->GetComponent<Image>()->picture = BoxTemplates::DRAFT_PICTURE;
    return node;
}

std::unique_ptr<Node> BuildTextBox() {
    auto node = std::make_unique<Node>("TextBox");
    node->sizeDelta = {Theme::BOX_WIDTH, Theme::BOX_HEIGHT};
    // There is no Image, so the cell has no border, and the label is visible from the start,
    // unlike a digit box's.
    node->AddComponent<TextBox>().text = DigitLabel(*node, "Text", Theme::DIGIT_SIZE, Theme::INK);
    return node;
}

// A sheet of paper: faint ruled lines and a pencil in a corner, under the strokes.
std::unique_ptr<Node> BuildDrawBox(const Node& scratchLine) {
    constexpr int RULED_LINES = 5;
    constexpr float PENCIL = 56.0f;
    auto node = std::make_unique<Node>("DrawBox");
    node->sizeDelta = {360.0f, 360.0f};
    Image& surface = node->AddComponent<Image>();
    surface.color = Theme::SURFACE;
    surface.cornerRadius = Theme::PANEL_RADIUS;
    for (int i = 1; i <= RULED_LINES; ++i) {
        Node& line = node->CreateChild("Ruled" + std::to_string(i));
        // Dividing by one more than the count keeps lines off the edges: five lines stand at 1/6
        // to 5/6 of the height.
        const float y = static_cast<float>(i) / (RULED_LINES + 1);
        line.anchorMin = {0.0f, y};
        line.anchorMax = {1.0f, y};
        // The anchors span the sheet's width, so the negative width pulls each end in by
        // PANEL_RADIUS, clear of the rounded corners.
        line.sizeDelta = {-2.0f * Theme::PANEL_RADIUS, 2.0f};
        Widgets::Fill(line, Theme::PRIMARY.WithAlpha(0.12f), 1.0f);
    }
    // Top left: the lesson's speaker takes the top-right corner.
    Node& pencil =
        Widgets::Picture(*node, "Pencil", "pencil", {PENCIL, PENCIL}, {PENCIL * 0.75f, -PENCIL * 0.75f})
            .GetNode();
    // Measured from the top-left corner, the centre is 42 in and 42 down, so the 56 wide pencil
    // starts 14 from both edges.
    pencil.anchorMin = pencil.anchorMax = {0.0f, 1.0f};
    node->AddComponent<DrawBox>().lineTemplate = scratchLine;
    return node;
}

std::unique_ptr<Node> BuildDot() {
    auto node = std::make_unique<Node>("Dot");
    node->sizeDelta = {8.0f, 8.0f};
    Image& image = node->AddComponent<Image>();
    image.color = Theme::PRIMARY;
    // Half of the 8 wide node, which makes it a circle.
    image.cornerRadius = 4.0f;
    image.raycastTarget = false;
    return node;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order of this list.
// scratchLine_ must stay declared before drawBox_, whose builder dereferences it.
BoxTemplates::BoxTemplates()
    : line_(BuildLine(Theme::INK, Theme::STROKE_WIDTH)),
      scratchLine_(BuildLine(Theme::INK_SOFT, Theme::STROKE_WIDTH * 0.75f)),
      numberBox_(BuildDigitBox<NumberBox>("NumberBox")),
      writeBox_(BuildWriteBox()),
      remainderBox_(BuildRemainderBox()),
      draftBox_(BuildDraftBox()),
      textBox_(BuildTextBox()),
      drawBox_(BuildDrawBox(*scratchLine_)),
      dot_(BuildDot()) {}

// No typeset digit: the box keeps the child's ink, and the screen sets the reading beside it.
std::unique_ptr<Node> BoxTemplates::BuildTeachBox() {
    std::unique_ptr<Node> node = BuildDigitBox<TeachBox>("TeachBox");
    TeachBox& box = *node->GetComponent<TeachBox>();
    // The label is reached through numberText, so it has to leave the tree before that reference
    // is cleared.
    box.numberText->GetNode().DetachFromParent();
    box.numberText.Reset();
    return node;
}

Node& BoxTemplates::AddLinePooler(Node& parent) const {
    // Filled in before it joins the tree, so its Awake finds the template.
    auto node = std::make_unique<Node>("LinePooler");
    node->AddComponent<LinePooler>().objectTemplate = *line_;
    // Put in as the first child, ahead of whatever the parent already holds. The parent takes
    // ownership, and the returned reference points to the node in the tree.
    return parent.AddChild(std::move(node), 0);
}

}  // namespace Orvane
