#pragma once

#include "app/lesson/BoxTemplates.h"
#include "app/lesson/LayoutTemplates.h"
#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// The templates of the lesson scene: the answer boxes and scratch pad, the
// column layouts, a progress dot and the praise pop-up. Built once and kept while the scene that
// copies them is registered.
class LessonTemplates {
public:
    LessonTemplates();

    const BoxTemplates& Boxes() const { return boxes_; }
    const LayoutTemplates& Layouts() const { return layouts_; }
    const Node& DotTemplate() const { return *dot_; }
    const Node& ComplimentTemplate() const { return *compliment_; }

private:
    BoxTemplates boxes_;
    LayoutTemplates layouts_{boxes_};  // built on the boxes above
    std::unique_ptr<Node> dot_;
    std::unique_ptr<Node> compliment_;
};

}  // namespace Orvane
