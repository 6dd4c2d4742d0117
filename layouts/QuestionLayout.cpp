/*
 * Chooses the layout for a question, has it build its boxes, then follows the writing in them.
 * LoadTypeLayout comes before SetUpQuestion, because it sets the `currType` through which
 * CurrentLayout finds the layout the other calls are passed to. FollowBoxes hooks each active box,
 * so a digit read reaches OnBoxWritten, which moves the mark, counts rewrites and keeps the
 * history that EraseLast walks back. LateUpdate refits the scrolling content when the view changes
 * size.
 */
#include "layouts/QuestionLayout.h"

#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/widgets/LayoutGroup.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvane {
namespace {

// An empty box is reported as null, which keeps it apart from a written 0; unset references are
// left out.
nlohmann::json Digits(const std::vector<Ref<WriteBox>>& boxes) {
    nlohmann::json digits = nlohmann::json::array();
    for (const Ref<WriteBox>& box : boxes) {
        if (!box) continue;
        digits.push_back(
            {{"name", box->GetNode().name},
             {"digit", box->IsEmpty() ? nlohmann::json() : nlohmann::json(box->recognizeNumber)}});
    }
    return digits;
}

}  // namespace

int QuestionLayout::ChooseType(const Question& ques, int divisionType) {
    switch (ques.operation) {
        case Operation::Add:
        case Operation::Sub: return Basic;
        // Only the multiplier counts: 123 × 9 stays Basic, while 12 × 10 gets working rows.
        case Operation::Mul: return ques.B > 9 ? Multiplication : Basic;
        default: break;
    }
    // A division stays Basic while divisor and quotient are at most 10 and nothing remains: 100 ÷
    // 10 = 10 does, but 96 ÷ 4 = 24 and 7 ÷ 2 with remainder 1 do not.
    if (ques.B > 10 || ques.answer > 10 || ques.remainder != 0)
        return divisionType == 0 ? Division : JapanDivision;
    return Basic;
}

void QuestionLayout::LoadTypeLayout(const Question& ques) {
    currType = ChooseType(ques, Utils::GetDivisonType());
    for (std::size_t i = 0; i < typeLayouts.size(); ++i) {
        TypeLayout* layout = typeLayouts[i].Get();
        if (!layout) continue;
        layout->GetNode().SetActive(static_cast<int>(i) == currType);
        // The layouts put away keep no boxes either, so a box's name always means the current question's.
        layout->DestroyBoxes();
    }
}

void QuestionLayout::SetUpQuestion(const Question& ques) {
    TypeLayout* layout = CurrentLayout();
    if (!layout) {
        Log("QuestionLayout: no layout " + std::to_string(currType) + " on " + GetNode().PathFromRoot());
        return;
    }
    question_ = ques;
    // Back to the view's size first, so that the last question's larger figure is not taken for
    // the room available.
    ResetContent();
    layout->SetUpLayout(ques);
    layout->onTextChanged = [this] { OnAnswerTextChanged(); };
    layout->SpawnBoxes(ques);
    // The boxes take their places as the layout groups arrange, later in the frame: arranged now
    // (parents first), the first box is brought into view where it will stand.
    for (LayoutGroup* group : layout->GetNode().GetComponentsInChildren<LayoutGroup>())
        if (group->Enabled()) group->Arrange();
    // The view goes to the question's start before FollowBoxes scrolls to the first box; the other
    // way round, this would undo that scroll.
    FitContent(*layout);
    FollowBoxes(*layout, ques);
}

void QuestionLayout::FollowBoxes(const TypeLayout& layout, const Question& ques) {
    order_.clear();
    written_.clear();
    // The entries are keyed by box address, so none may outlast its question: a new box at an old
    // address would pass for one already written.
    lastDigits_.clear();
    rewrites_ = 0;
    // The last question's boxes, put away this frame, are gone at its end.
    std::vector<NumberBox*> boxes;
    for (NumberBox* box : layout.GetNode().GetComponentsInChildren<NumberBox>())
        if (box->GetNode().ActiveInHierarchy()) boxes.push_back(box);
    // Names without an active box are skipped, so `order_` has no holes and its next index is the
    // next box to write.
    for (const std::string& name : layout.WritingOrder(ques)) {
        const auto found = std::find_if(boxes.begin(), boxes.end(), [&name](const NumberBox* box) {
            return box->GetNode().name == name;
        });
        if (found != boxes.end()) order_.emplace_back(**found);
    }
    for (NumberBox* box : boxes) {
        // The box's earlier handler is kept inside the new one and runs after OnBoxWritten, so the
        // mark has already moved when the answer is reported as changed.
        std::function<void()> before = std::move(box->onTextChanged);
        box->onTextChanged = [this, box, before = std::move(before)] {
            OnBoxWritten(*box);
            if (before) before();
        };
    }
    const int hands = CPlayerPrefs::GetInt(HAND_KEY, 0);
    // With 4 hands stored this question still shows one and stores 5; the next shows none. Without
    // a mark nothing is counted.
    hand_ = hands < HAND_QUESTIONS;
    if (hand_ && mark) CPlayerPrefs::SetInt(HAND_KEY, hands + 1);
    MarkAt(0, true);  // the first box to write is in view from the start
}

void QuestionLayout::OnBoxWritten(NumberBox& box) {
    // Another stroke of the digit last read extends its strokes; any other digit is written again.
    const auto& strokes = box.DigitStrokes();
    const auto last = std::find_if(lastDigits_.begin(), lastDigits_.end(),
                                   [&box](const auto& written) { return written.first == &box; });
    // A box's first digit is no rewrite. EraseLast leaves this entry in place, so a digit written
    // after an erasure is compared with the erased one and counts.
    if (last == lastDigits_.end()) {
        lastDigits_.emplace_back(&box, strokes);
    } else {
        const auto& previous = last->second;
        // The same digit means that the old strokes are a strict beginning of the new ones: one
        // stroke, then that stroke plus another. An equal or shorter list counts as a rewrite.
        const bool sameDigit =
            previous.size() < strokes.size() && std::equal(previous.begin(), previous.end(), strokes.begin());
        rewrites_ += !sameDigit;
        last->second = strokes;
    }
    // A box moves to the end instead of being listed twice: writing A, B, A leaves B, A, so the
    // eraser empties A first. References to boxes that are gone are dropped too.
    std::erase_if(written_, [&box](const Ref<NumberBox>& held) { return held.Get() == &box || !held; });
    written_.emplace_back(box);
    const auto at = std::find_if(order_.begin(), order_.end(),
                                 [&box](const Ref<NumberBox>& next) { return next.Get() == &box; });
    // The mark goes to the box after this one even if that is already filled, and disappears after
    // the last. A box outside the order leaves the mark where it is.
    if (at != order_.end()) MarkAt(static_cast<std::size_t>(at - order_.begin()) + 1, true);
}

void QuestionLayout::MarkAt(std::size_t index, bool scroll) {
    const NumberBox* box = index < order_.size() ? order_[index].Get() : nullptr;
    if (mark) mark->Follow(box ? &box->GetNode() : nullptr, hand_ && index == 0);
    if (box && scroll && scrollView) scrollView->ScrollIntoView(box->GetNode());
}

const Node* QuestionLayout::MarkedBox() const { return mark ? mark->Target() : nullptr; }

bool QuestionLayout::EraseLast() {
    while (!written_.empty()) {
        Ref<NumberBox> last = written_.back();
        written_.pop_back();
        NumberBox* box = last.Get();
        // Boxes that are gone, locked or already empty are passed over, and their entries stay
        // removed.
        if (!box || !box->drawingEnabled || !box->numberText || box->numberText->text.empty()) continue;
        // A WriteBox has its own reset; any other number box is emptied here field by field.
        if (auto* answer = dynamic_cast<WriteBox*>(box)) {
            answer->ResetBox();
        } else {
            box->recognizeNumber = 0;
            box->ForgetHeldDrawing();
            box->numberText->text.clear();
            box->numberText->GetNode().SetActive(false);
        }
        const auto at = std::find_if(order_.begin(), order_.end(),
                                     [box](const Ref<NumberBox>& next) { return next.Get() == box; });
        // Without the + 1 of OnBoxWritten, the mark returns to the emptied box itself.
        if (at != order_.end()) MarkAt(static_cast<std::size_t>(at - order_.begin()), true);
        return true;
    }
    return false;
}

// Needs `scrollView` to be set; the callers check it first.
Vector2 QuestionLayout::ViewSize() const {
    const Node& view = scrollView->viewport ? *scrollView->viewport : scrollView->GetNode();
    return view.Size();
}

void QuestionLayout::ResetContent() {
    if (scrollView) GetNode().SetSize(ViewSize());
}

void QuestionLayout::LateUpdate(float) {
    const TypeLayout* layout = CurrentLayout();
    // SizeContent stores the size it fitted, so this runs once per change and not every frame.
    // Before the first question there is nothing to fit.
    if (scrollView && question_ && layout && ViewSize() != fittedView_) SizeContent(*layout);
}

void QuestionLayout::SizeContent(const TypeLayout& layout) {
    fittedView_ = ViewSize();
    const Vector2 figure = layout.FigureSize();
    // Each axis is settled alone: a 500 × 300 figure in a 400 × 600 view gives 500 × 600, which
    // scrolls sideways only.
    GetNode().SetSize({std::max(fittedView_.x, figure.x), std::max(fittedView_.y, figure.y)});
}

void QuestionLayout::FitContent(const TypeLayout& layout) {
    if (!scrollView) return;
    SizeContent(layout);
    // A scroll still running from the last question would carry the view away from the start set
    // below.
    scrollView->StopMovement();
    // A sum is worked from its units; a division from the dividend's first digits.
    const bool division = currType == Division || currType == JapanDivision;
    scrollView->SetNormalizedPosition({division ? 0.0f : 1.0f, 1.0f});
}

void QuestionLayout::OnAnswerTextChanged() {
    if (HasText() && onTextChanged) onTextChanged();
}

TypeLayout* QuestionLayout::CurrentLayout() const {
    // An index outside the list and an unset entry both end as null, which the callers test for.
    if (currType < 0 || currType >= static_cast<int>(typeLayouts.size())) return nullptr;
    return typeLayouts[currType].Get();
}

bool QuestionLayout::HasText() const {
    const TypeLayout* layout = CurrentLayout();
    return layout && layout->HasText();
}

void QuestionLayout::EnableDrawing(bool enable) {
    if (TypeLayout* layout = CurrentLayout()) layout->EnableDrawing(enable);
    // A checked answer has nothing left to write.
    if (!enable && mark) mark->Follow(nullptr, false);
}

void QuestionLayout::DisableGroupLayout() {
    if (TypeLayout* layout = CurrentLayout()) layout->DisableGroupLayout();
}

void QuestionLayout::UpdateAnswer(const Question& ques) {
    if (TypeLayout* layout = CurrentLayout()) layout->UpdateAnswer(ques);
}

bool QuestionLayout::CheckAnswer(const Question& ques) {
    TypeLayout* layout = CurrentLayout();
    return layout && layout->CheckAnswer(ques);
}

std::vector<TypeLayout::WrongDigit> QuestionLayout::WrongDigits(const Question& ques) const {
    const TypeLayout* layout = CurrentLayout();
    return layout ? layout->WrongDigits(ques) : std::vector<TypeLayout::WrongDigit>{};
}

void QuestionLayout::LearnWriting() const {
    if (const TypeLayout* layout = CurrentLayout()) layout->LearnWriting();
}

void QuestionLayout::ShowText() {
    if (TypeLayout* layout = CurrentLayout()) layout->ShowTextNumberBoxes();
}

void QuestionLayout::RemapReferences(const CloneMap& map) {
    for (Ref<TypeLayout>& layout : typeLayouts) map.Remap(layout);
    map.Remap(scrollView);
    map.Remap(mark);
}

void QuestionLayout::Describe(nlohmann::json& state) const {
    state["currType"] = currType;
    if (question_) {
        state["question"] = {{"A", question_->A},
                             {"B", question_->B},
                             {"operation", OperationToString(question_->operation)},
                             {"answer", question_->answer},
                             {"remainder", question_->remainder}};
    }
    const Node* marked = MarkedBox();
    state["marked"] = marked ? nlohmann::json(marked->name) : nlohmann::json();
    const TypeLayout* layout = CurrentLayout();
    // The keys above are written even without a layout; those below need one.
    if (!layout) return;
    state["layout"] = layout->GetNode().name;
    state["answer"] = TypeLayout::GetNumberAtListBox(layout->numberBoxes);
    state["answerBoxes"] = Digits(layout->numberBoxes);
    if (!layout->RemainderBoxes().empty()) {
        state["remainder"] = TypeLayout::GetNumberAtListBox(layout->RemainderBoxes());
        state["remainderBoxes"] = Digits(layout->RemainderBoxes());
    }
}

}  // namespace Orvane
