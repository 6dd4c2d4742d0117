#pragma once

#include "layouts/Question.h"
#include "layouts/TypeLayout.h"
#include "layouts/WriteHereMark.h"
#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/ScrollView.h"

#include <functional>
#include <optional>
#include <vector>

namespace Orvane {

// Picks the written form of each question, builds it and passes the lesson
// controller's requests on to it. Exactly one of the four layouts is active.
//
// Where fingertip-sized cells do not fit the visible area (a long division on
// a phone held upright), the figure keeps them and the area scrolls: its node
// is then the content of `scrollView`, sized to the figure, and each question
// starts with its top in view, on the right for a sum (its units) and on the
// left for a division (where its working begins).
//
// The box to write next is marked (`mark`) and kept in view: the first of the
// written method's order, then the one after the box a digit was last read
// in. The eraser empties the box written last that still holds a digit.
class QuestionLayout : public Cloneable<QuestionLayout> {
public:
    enum Type { Basic = 0, Multiplication = 1, Division = 2, JapanDivision = 3 };

    // [Basic, Multiplication, Division, JapanDivision], scene data.
    std::vector<Ref<TypeLayout>> typeLayouts;
    int currType = 0;
    Ref<ScrollView> scrollView;  // may be unset: the figure then always fits its rectangle
    Ref<WriteHereMark> mark;     // may be unset: nothing is marked
    // The hand points at the first box of this many questions on a device.
    static constexpr int HAND_QUESTIONS = 5;
    static constexpr std::string_view HAND_KEY = "write_here_hands";
    // Raised when an answer box receives a digit and the active layout has
    // text: the lesson controller enables its check button.
    std::function<void()> onTextChanged;

    // The layout that writes the question, under the stored division style
    // (0 long division, anything else the bracket form).
    static int ChooseType(const Question& ques, int divisionType);

    void LoadTypeLayout(const Question& ques);
    void SetUpQuestion(const Question& ques);
    void OnAnswerTextChanged();

    bool HasText() const;
    void EnableDrawing(bool enable);
    void DisableGroupLayout();
    void UpdateAnswer(const Question& ques);
    bool CheckAnswer(const Question& ques);
    void ShowText();
    // The current layout's LearnWriting, after a right answer.
    void LearnWriting() const;
    // The current layout's WrongDigits (none without a layout).
    std::vector<TypeLayout::WrongDigit> WrongDigits(const Question& ques) const;

    // Empties the box written last that still holds a digit and can be
    // written; false when there is none.
    bool EraseLast();
    // Digits written again into a box that held one (or had it erased) since
    // the question was set up; the strokes of one digit count once.
    int Rewrites() const { return rewrites_; }
    // The box the mark is on, or null.
    const Node* MarkedBox() const;

    // The active layout; null when the scene data lacks it.
    TypeLayout* CurrentLayout() const;
    // The question set up last.

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    // A view that changed size (the screen turned) keeps the figure fitted:
    // centred where it fits, scrolling where it does not.
    void LateUpdate(float deltaSeconds) override;

private:
    // The scrolling content takes the figure's size, or the view's where it is smaller.
    void SizeContent(const TypeLayout& layout);
    // SizeContent, and the view goes to where the question starts.
    void FitContent(const TypeLayout& layout);
    void ResetContent();
    Vector2 ViewSize() const;
    // The boxes of the written order found, and every box's digit reported to OnBoxWritten.
    void FollowBoxes(const TypeLayout& layout, const Question& ques);
    void OnBoxWritten(NumberBox& box);
    // The mark on the box of the order at `index` (past the end: none), brought into view if `scroll`.
    void MarkAt(std::size_t index, bool scroll);

    std::vector<Ref<NumberBox>> order_;
    std::vector<Ref<NumberBox>> written_;  // oldest first
    // Every box that received a digit, with the strokes of its last one.
    std::vector<std::pair<const NumberBox*, std::vector<std::vector<Vector3>>>> lastDigits_;
    int rewrites_ = 0;
    bool hand_ = false;

    std::optional<Question> question_;
    Vector2 fittedView_;
};

}  // namespace Orvane
