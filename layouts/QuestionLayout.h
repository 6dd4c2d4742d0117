#pragma once

// Stand-in until the column layouts land: one row of answer boxes under the
// operand rows, for every question. Deleted when the real QuestionLayout arrives.
#include "layouts/TextBox.h"
#include "layouts/WriteBox.h"
#include "lesson/GameController.h"
#include "platform/Cloneable.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Instantiate.h"
#include "course/Utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace Orvane {

class QuestionLayout final : public Cloneable<QuestionLayout> {
public:
    using Question = GameController::Question;

    Ref<const Node> numberBoxTemplate;
    Ref<const Node> textBoxTemplate;
    std::vector<Ref<WriteBox>> numberBoxes;
    Question question;

    void LoadTypeLayout(const Question&) { DestroyBoxes(); }
    void SetUpQuestion(const Question& ques) {
        question = ques;
        const int columns = std::max({Utils::GetLength(ques.A) + 1, Utils::GetLength(ques.B) + 1,
                                      Utils::GetLength(ques.answer), 2});
        const float cell = std::min(Theme(), (GetNode().Size().x - 40.0f) / columns);
        Row("A", 2, cell, ques.A, "");
        Row("B", 1, cell, ques.B, GameController::OperationToString(ques.operation));
        Node& answers = RowNode("Answer", 0, cell);
        for (int i = 0; i < Utils::GetLength(ques.answer); ++i) {
            Node& node = Instantiate(*numberBoxTemplate, answers, 0);
            node.name = "Answer_0_" + std::to_string(i);
            node.sizeDelta = {cell, cell * 1.2f};
            WriteBox& box = *node.GetComponent<WriteBox>();
            box.onTextChanged = [this] { OnAnswerTextChanged(); };
            box.UpdateSize();
            numberBoxes.push_back(box);
        }
    }
    void OnAnswerTextChanged() {
        if (GameController* controller = GameController::instance.Get()) controller->UpdateButtonState(1);
    }
    bool HasText() const {
        return std::any_of(numberBoxes.begin(), numberBoxes.end(), [](const Ref<WriteBox>& b) { return b && !b->IsEmpty(); });
    }
    void EnableDrawing(bool enable) {
        for (auto& box : numberBoxes)
            if (box) box->EnableDrawing(enable);
    }
    void DisableGroupLayout() {}
    void ShowText() {
        for (auto& box : numberBoxes)
            if (box) box->ShowText();
    }
    bool CheckAnswer(const Question& ques) const {
        int value = 0, power = 1;
        for (auto& box : numberBoxes) {
            value += (box ? box->recognizeNumber : 0) * power;
            power *= 10;
        }
        return value == ques.answer;
    }
    void UpdateAnswer(const Question& ques) {
        int a = ques.answer;
        for (auto& box : numberBoxes) {
            if (box) box->UpdateAnswer(a % 10);
            a /= 10;
        }
    }
    void DestroyBoxes() {
        numberBoxes.clear();
        for (auto& child : GetNode().Children()) Destroy(*child);
    }
    void Describe(nlohmann::json& state) const override {
        state["question"] = {{"A", question.A}, {"B", question.B}, {"operation", GameController::OperationToString(question.operation)},
                             {"answer", question.answer}, {"remainder", question.remainder}};
    }

private:
    static float Theme() { return 100.0f; }
    Node& RowNode(const std::string& name, int fromBottom, float cell) {
        Node& row = GetNode().CreateChild(name);
        row.anchorMin = row.anchorMax = row.pivot = {0.5f, 0.5f};
        row.sizeDelta = {GetNode().Size().x - 40.0f, cell * 1.2f};
        row.anchoredPosition = {0.0f, (static_cast<float>(fromBottom) - 1.0f) * cell * 1.3f};
        HorizontalLayoutGroup& group = row.AddComponent<HorizontalLayoutGroup>();
        group.spacing = 8.0f;
        group.childAlignment = TextAnchor::MiddleRight;
        return row;
    }
    void Row(const std::string& name, int fromBottom, float cell, int number, const std::string& sign) {
        Node& row = RowNode(name, fromBottom, cell);
        std::vector<std::string> cells;
        if (!sign.empty()) cells.push_back(sign);
        for (char c : std::to_string(number)) cells.emplace_back(1, c);
        for (const std::string& cellText : cells) {
            Node& node = Instantiate(*textBoxTemplate, row);
            node.sizeDelta = {cell, cell * 1.2f};
            node.GetComponent<TextBox>()->text->text = cellText;
        }
    }
};

}  // namespace Orvane
