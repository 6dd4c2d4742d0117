#pragma once

#include "app/lesson/BoxTemplates.h"
#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// The parts the home screen makes at run time: a class title, a group block,
// a row of tiles, a topic tile and a lesson card, and the boxes' line for the
// teaching screen's pool. Built once, kept while the home scene is registered.
class HomeTemplates {
public:
    // The map's column width, which fits a phone held upright.
    static constexpr float COLUMN_WIDTH = 520.0f;
    static constexpr float CARD_WIDTH = 300.0f;
    static constexpr float CARD_HEIGHT = 360.0f;
    static constexpr float CARD_SPACING = 32.0f;

    HomeTemplates();

    const Node& ClassTemplate() const { return *class_; }
    const Node& GroupTemplate() const { return *group_; }
    const Node& RowTemplate() const { return *row_; }
    const Node& TopicTemplate() const { return *topic_; }
    const Node& LessonTemplate() const { return *lesson_; }
    const BoxTemplates& Boxes() const { return boxes_; }

private:
    static std::unique_ptr<Node> BuildClass();
    static std::unique_ptr<Node> BuildGroup();
    static std::unique_ptr<Node> BuildRow();
    static std::unique_ptr<Node> BuildTopic();
    static std::unique_ptr<Node> BuildLesson();

    std::unique_ptr<Node> class_, group_, row_, topic_, lesson_;
    BoxTemplates boxes_;
};

}  // namespace Orvane
