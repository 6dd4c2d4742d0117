/*
 * Builds one prototype of the question area and copies it under a parent on request. The
 * constructor makes a blank cell and two kinds of working row first, then passes them with the box
 * templates into the area, where each layout takes what it needs. Small helpers put together rows,
 * columns and ruled lines; the Add functions bind the resulting nodes to the layout's fields and
 * append the layout to the question's list. Creation order matters, since the groups place
 * children in the order they were added.
 */
#include "app/lesson/LayoutTemplates.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/lesson/BoxTemplates.h"
#include "layouts/BasicTypeLayout.h"
#include "layouts/DivisionTypeLayout.h"
#include "layouts/JapanDivisionTypeLayout.h"
#include "layouts/MultiplicationTypeLayout.h"
#include "layouts/QuestionLayout.h"
#include "layouts/RuleLines.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/RectMask.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/VerticalLayoutGroup.h"

namespace Orvane {
namespace {

// Rows hold their cells side by side; most put them to the right, so that
// units stand under units.
template <class Group>
Node& Block(Node& parent, std::string name, TextAnchor alignment = TextAnchor::MiddleRight) {
    Node& block = parent.CreateChild(std::move(name));
    block.AddComponent<Group>().childAlignment = alignment;
    return block;
}

Node& Row(Node& parent, std::string name, TextAnchor alignment = TextAnchor::MiddleRight) {
    return Block<HorizontalLayoutGroup>(parent, std::move(name), alignment);
}

Node& Column(Node& parent, std::string name, TextAnchor alignment = TextAnchor::UpperRight) {
    return Block<VerticalLayoutGroup>(parent, std::move(name), alignment);
}

// Each call adds another component, so a node's sides go in together as flags: Left | Bottom draws
// a corner.
RuleLines& Rules(Node& node, unsigned edges) {
    RuleLines& rules = node.AddComponent<RuleLines>();
    rules.edges = edges;
    rules.color = Theme::INK;
    rules.thickness = Theme::RULE_WIDTH;
    return rules;
}

// The layout's own node fills the question layout; it arranges its blocks with `Group`.
template <class Layout, class Group>
Layout& LayoutNode(Node& parent, std::string name, const BoxTemplates& boxes) {
    Node& node = Widgets::Stretch(parent.CreateChild(std::move(name)));
    node.AddComponent<Group>().childAlignment = TextAnchor::MiddleCenter;
    Layout& layout = node.AddComponent<Layout>();
    layout.numberBoxTemplate = boxes.WriteBoxTemplate();
    layout.textBoxTemplate = boxes.TextBoxTemplate();
    // The four layouts share one parent and each fills it, so they start inactive; otherwise they
    // would show on top of one another.
    node.SetActive(false);
    return layout;
}

Text& Sign(Node& parent) {
    Text& sign = parent.CreateChild("Sign").AddComponent<Text>();
    sign.fontSize = Theme::DIGIT_SIZE;
    sign.bold = true;
    sign.color = Theme::INK;
    sign.alignment = TextAlign::Center;
    sign.raycastTarget = false;
    return sign;
}

// The sign beside a column of row A over row B.
template <class Layout>
void Operands(Layout& layout, Node& parent) {
    Node& operands = Row(parent, "Operands");
    // Created before the column, so the horizontal row puts the sign on the left.
    layout.operationText = Sign(operands);
    Node& column = Column(operands, "OperandColumn");
    layout.A = Row(column, "A");
    layout.B = Row(column, "B");
}

Node& Rule(Node& parent) {
    Node& rule = parent.CreateChild("Rule");
    Rules(rule, RuleLines::Middle);
    return rule;
}

void AddBasic(Node& parent, const BoxTemplates& boxes, std::vector<Ref<TypeLayout>>& layouts) {
    auto& layout = LayoutNode<BasicTypeLayout, VerticalLayoutGroup>(parent, "BasicTypeLayout", boxes);
    Operands(layout, layout.GetNode());
    Rule(layout.GetNode());
    layout.answerContent = Row(layout.GetNode(), "AnswerRow");
    layouts.emplace_back(layout);
}

void AddMultiplication(Node& parent, const BoxTemplates& boxes, const Node& row, const Node& blank,
                       std::vector<Ref<TypeLayout>>& layouts) {
    auto& layout =
        LayoutNode<MultiplicationTypeLayout, VerticalLayoutGroup>(parent, "MultiplicationTypeLayout", boxes);
    // The working is made from these: copies of the row, with blanks for the places that hold no
    // digit.
    layout.rowTemplate = row;
    layout.emptyTemplate = blank;
    layout.draftBoxTemplate = boxes.DraftBoxTemplate();
    Operands(layout, layout.GetNode());
    Rule(layout.GetNode());
    // Created between the rule and the answer row, so the partial products stand there: for 23 x
    // 14 these are 92 and 230, above 322. It is bound to no field here, so its name and its
    // position are what tell it apart.
    Column(layout.GetNode(), "Working");
    // The product is ruled off from the partial products above it.
    Node& answer = Row(layout.GetNode(), "AnswerRow");
    Rules(answer, RuleLines::Top);
    layout.answerContent = answer;
    layouts.emplace_back(layout);
}

// The start both division layouts share. The group is horizontal, so the first column a caller
// adds stands on the left. The caller still has to bind A, B, the answer and the remainder row,
// and add the layout to the list.
template <class Layout>
Layout& DivisionNode(Node& parent, std::string name, const BoxTemplates& boxes, const Node& row,
                     const Node& blank) {
    auto& layout = LayoutNode<Layout, HorizontalLayoutGroup>(parent, std::move(name), boxes);
    layout.rowTemplate = row;
    layout.emptyTemplate = blank;
    layout.draftBoxTemplate = boxes.DraftBoxTemplate();
    return layout;
}

// Dividend | divisor, the quotient under the divisor, the working under the dividend.
void AddDivision(Node& parent, const BoxTemplates& boxes, const Node& row, const Node& blank,
                 std::vector<Ref<TypeLayout>>& layouts) {
    auto& layout = DivisionNode<DivisionTypeLayout>(parent, "DivisionTypeLayout", boxes, row, blank);
    Node& left = Column(layout.GetNode(), "Left");
    layout.A = Row(left, "A");
    layout.remainderRow = Row(left, "RemainderRow");
    // Aligned left, against the helpers' default, so that divisor and quotient both begin at the
    // bar however many digits they have.
    Node& right = Column(layout.GetNode(), "Right", TextAnchor::UpperLeft);
    Node& divisor = Row(right, "B", TextAnchor::MiddleLeft);
    // This left line and the quotient's below it make up the bar between the columns, and the
    // bottom line parts divisor from quotient. For 96 / 4, 96 stands left of the bar, 4 right of
    // it and 24 under the 4.
    Rules(divisor, RuleLines::Left | RuleLines::Bottom);
    layout.B = divisor;
    Node& quotient = Row(right, "QuotientRow", TextAnchor::MiddleLeft);
    Rules(quotient, RuleLines::Left);
    layout.answerContent = quotient;
    layouts.emplace_back(layout);
}

// The quotient over the bracket, the divisor left of it, the working under the dividend.
void AddJapanDivision(Node& parent, const BoxTemplates& boxes, const Node& row, const Node& blank,
                      std::vector<Ref<TypeLayout>>& layouts) {
    auto& layout =
        DivisionNode<JapanDivisionTypeLayout>(parent, "JapanDivisionTypeLayout", boxes, row, blank);
    Node& left = Column(layout.GetNode(), "Left");
    // A plain node without a group. It comes first in its column as the quotient row does in the
    // other, which leaves the divisor second, beside the dividend and not beside the quotient.
    layout.emptyRow = left.CreateChild("EmptyRow");
    layout.B = Row(left, "B");
    Node& right = Column(layout.GetNode(), "Right");
    layout.answerContent = Row(right, "QuotientRow");
    Node& dividend = Row(right, "A");
    // The top line parts the quotient from the dividend. For 96 / 4, 24 is above the line, 96
    // under it and 4 outside the bracket.
    Rules(dividend, RuleLines::Top | RuleLines::Bracket);
    layout.A = dividend;
    layout.remainderRow = Row(right, "RemainderRow");
    layouts.emplace_back(layout);
}

// Has the size of a box but no component, so it keeps a cell's place and draws nothing.
std::unique_ptr<Node> BuildBlank() {
    auto blank = std::make_unique<Node>("Blank");
    blank->sizeDelta = {Theme::BOX_WIDTH, Theme::BOX_HEIGHT};
    return blank;
}

// The row starts without cells. The constructor makes the ruled kind for both division layouts,
// where each copy brings its own line, and the plain kind for multiplication.
std::unique_ptr<Node> BuildRow(bool ruled) {
    auto row = std::make_unique<Node>("WorkRow");
    row->AddComponent<HorizontalLayoutGroup>().childAlignment = TextAnchor::MiddleRight;
    if (ruled) Rules(*row, RuleLines::Bottom);
    return row;
}

// Both rows have the same type, so swapping the two arguments would still compile and put lines
// under the partial products.
std::unique_ptr<Node> BuildQuestionArea(const BoxTemplates& boxes, const Node& productRow,
                                        const Node& divisionRow, const Node& blank) {
    auto area = std::make_unique<Node>("QuestionArea");
    Widgets::Stretch(*area);
    area->AddComponent<RectMask>();
    ScrollView& scroll = area->AddComponent<ScrollView>();
    scroll.movementType = ScrollView::MovementType::Clamped;

    // LessonScene finds this node by its name and uses the result unchecked, so the name has to
    // stay the same in both places.
    Node& content = area->CreateChild("QuestionLayout");
    // Pinned to the top-left corner, so content larger than the area grows to the right and
    // downwards, and the start of the sum keeps its place.
    content.anchorMin = content.anchorMax = content.pivot = {0.0f, 1.0f};
    QuestionLayout& question = content.AddComponent<QuestionLayout>();
    question.scrollView = scroll;
    scroll.content = content;
    AddBasic(content, boxes, question.typeLayouts);
    AddMultiplication(content, boxes, productRow, blank, question.typeLayouts);
    AddDivision(content, boxes, divisionRow, blank, question.typeLayouts);
    AddJapanDivision(content, boxes, divisionRow, blank, question.typeLayouts);
    return area;
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here. The
// question area reads the other three, so its declaration must stay last.
LayoutTemplates::LayoutTemplates(const BoxTemplates& boxes)
    : blank_(BuildBlank()),
      productRow_(BuildRow(false)),
      divisionRow_(BuildRow(true)),
      questionArea_(BuildQuestionArea(boxes, *productRow_, *divisionRow_, *blank_)) {}

Node& LayoutTemplates::AddQuestionArea(Node& parent) const { return Instantiate(*questionArea_, parent); }

}  // namespace Orvane
