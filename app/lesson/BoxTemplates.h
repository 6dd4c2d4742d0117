#pragma once

#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// The templates of the handwriting boxes in the house style: the stroke line,
// the working digit box, the answer box, the operand digit cell and the scratch
// pad. Built once and kept while scenes copy them (boxes refer to the line
// template through the scene's pool).
class BoxTemplates {
public:
    static constexpr const char* NORMAL_PICTURE = "answer_box";
    static constexpr const char* WRONG_PICTURE = "answer_box_wrong";
    static constexpr const char* STRIKE_PICTURE = "strike";
    static constexpr const char* DRAFT_PICTURE = "draft_box";

    BoxTemplates();

    // A digit box of the answer box's size for the teaching screen (TeachBox).
    static std::unique_ptr<Node> BuildTeachBox();

    const Node& LineTemplate() const { return *line_; }
    const Node& NumberBoxTemplate() const { return *numberBox_; }
    const Node& WriteBoxTemplate() const { return *writeBox_; }
    // A working cell of a written sum: read like any digit box, never checked, drawn quieter.
    const Node& DraftBoxTemplate() const { return *draftBox_; }
    const Node& TextBoxTemplate() const { return *textBox_; }
    const Node& DrawBoxTemplate() const { return *drawBox_; }
    // A small dot, for marking sample points on the recogniser bench.
    const Node& DotTemplate() const { return *dot_; }

    // The scene's line pool, as a hidden child of `parent`; add it before any box.
    Node& AddLinePooler(Node& parent) const;

private:
    std::unique_ptr<Node> line_;
    std::unique_ptr<Node> scratchLine_;
    std::unique_ptr<Node> numberBox_;
    std::unique_ptr<Node> writeBox_;
    std::unique_ptr<Node> draftBox_;
    std::unique_ptr<Node> textBox_;
    std::unique_ptr<Node> drawBox_;
    std::unique_ptr<Node> dot_;
};

}  // namespace Orvane
