#pragma once

#include "layouts/Question.h"
#include "layouts/TypeLayout.h"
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
// Where the smallest cells the recogniser reads well do not fit the visible
// area (a long division on a phone held upright), the figure keeps those
// cells and the area scrolls: its node is then the content of `scrollView`,
// sized to the figure, and each question starts with its top in view, on the
// right for a sum (its units) and on the left for a division (where its
// working begins).
class QuestionLayout : public Cloneable<QuestionLayout> {
public:
    enum Type { Basic = 0, Multiplication = 1, Division = 2, JapanDivision = 3 };

    // [Basic, Multiplication, Division, JapanDivision], scene data.
    std::vector<Ref<TypeLayout>> typeLayouts;
    int currType = 0;
    Ref<ScrollView> scrollView;  // may be unset: the figure then always fits its rectangle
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

    std::optional<Question> question_;
    Vector2 fittedView_;
};

}  // namespace Orvane
