#include "app/lesson/BoxTemplates.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "layouts/DrawBox.h"
#include "layouts/TextBox.h"
#include "layouts/WriteBox.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UILineRenderer.h"
#include "recognition/LinePooler.h"
#include "recognition/NumberBox.h"
#include "screens/TeachBox.h"

namespace Orvane {
namespace {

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
    text.raycastTarget = false;
    return text;
}

// A white writing area with a quiet border; the digit label stays hidden until
// a digit is recognised.
template <class Box>
std::unique_ptr<Node> BuildDigitBox(std::string name) {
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
    box.normalSprite = BoxTemplates::NORMAL_PICTURE;
    box.wrongSprite = BoxTemplates::WRONG_PICTURE;

    Node& strike = node->CreateChild("WrongLine");
    Image& strikeImage = strike.AddComponent<Image>();
    strikeImage.picture = BoxTemplates::STRIKE_PICTURE;
    strikeImage.color = Theme::DANGER;
    strikeImage.raycastTarget = false;
    strike.SetActive(false);
    box.wrongLine = strike;

    Text& answer = DigitLabel(*node, "AnswerText", Theme::CORNER_DIGIT_SIZE, Theme::SUCCESS_INK);
    Node& corner = answer.GetNode();
    corner.anchorMin = corner.anchorMax = corner.pivot = {1.0f, 1.0f};
    // Centred on the badge that the wrong picture draws in its top-right corner.
    corner.anchoredPosition = {4.0f, 4.0f};
    box.answerText = answer;
    box.UpdateSize();
    return node;
}

std::unique_ptr<Node> BuildDraftBox() {
    std::unique_ptr<Node> node = BuildDigitBox<NumberBox>("DraftBox");
    node->GetComponent<Image>()->picture = BoxTemplates::DRAFT_PICTURE;
    return node;
}

std::unique_ptr<Node> BuildTextBox() {
    auto node = std::make_unique<Node>("TextBox");
    node->sizeDelta = {Theme::BOX_WIDTH, Theme::BOX_HEIGHT};
    node->AddComponent<TextBox>().text = DigitLabel(*node, "Text", Theme::DIGIT_SIZE, Theme::INK);
    return node;
}

std::unique_ptr<Node> BuildDrawBox(const Node& scratchLine) {
    auto node = std::make_unique<Node>("DrawBox");
    node->sizeDelta = {360.0f, 360.0f};
    Image& surface = node->AddComponent<Image>();
    surface.color = Theme::SURFACE;
    surface.cornerRadius = Theme::PANEL_RADIUS;
    node->AddComponent<DrawBox>().lineTemplate = scratchLine;
    return node;
}

std::unique_ptr<Node> BuildDot() {
    auto node = std::make_unique<Node>("Dot");
    node->sizeDelta = {8.0f, 8.0f};
    Image& image = node->AddComponent<Image>();
    image.color = Theme::PRIMARY;
    image.cornerRadius = 4.0f;
    image.raycastTarget = false;
    return node;
}

}  // namespace

BoxTemplates::BoxTemplates()
    : line_(BuildLine(Theme::INK, Theme::STROKE_WIDTH)),
      scratchLine_(BuildLine(Theme::INK_SOFT, Theme::STROKE_WIDTH * 0.75f)),
      numberBox_(BuildDigitBox<NumberBox>("NumberBox")),
      writeBox_(BuildWriteBox()),
      draftBox_(BuildDraftBox()),
      textBox_(BuildTextBox()),
      drawBox_(BuildDrawBox(*scratchLine_)),
      dot_(BuildDot()) {}

std::unique_ptr<Node> BoxTemplates::BuildTeachBox() { return BuildDigitBox<TeachBox>("TeachBox"); }

Node& BoxTemplates::AddLinePooler(Node& parent) const {
    // Filled in before it joins the tree, so its Awake finds the template.
    auto node = std::make_unique<Node>("LinePooler");
    node->AddComponent<LinePooler>().objectTemplate = *line_;
    return parent.AddChild(std::move(node), 0);
}

}  // namespace Orvane
