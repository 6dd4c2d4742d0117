#pragma once

#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

class BoxTemplates;

// The scene data of the column layouts in the house style: the question
// area (a scrolling view holding QuestionLayout and its four layouts, each
// with its rows, rules and lines) and the working rows and blank cells the
// layouts fill in. Built once on the box templates, which must outlive it;
// kept while scenes copy it.
class LayoutTemplates {
public:
    explicit LayoutTemplates(const BoxTemplates& boxes);

    // Fills its parent; the QuestionLayout is the node "QuestionLayout" inside.
    // A copy of the question area under `parent`.
    Node& AddQuestionArea(Node& parent) const;

private:
    std::unique_ptr<Node> blank_;
    std::unique_ptr<Node> productRow_;
    std::unique_ptr<Node> divisionRow_;
    std::unique_ptr<Node> questionArea_;
};

}  // namespace Orvane
