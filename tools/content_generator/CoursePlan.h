#pragma once

#include "LessonRule.h"
#include "lesson/authoring/QuestionMeasure.h"

#include <optional>

#include <string>
#include <vector>

namespace Orvane {

// The authored course: classes, groups and topics with the rules of every
// lesson. Practice topics have no rules; their questions are generated in the app.
class CoursePlan {
public:
    struct Topic {
        std::string id;
        std::string name;
        std::string description;
        std::vector<LessonRule> lessons;
        // The skill every question of the topic shows, introduced to its class here.
        std::optional<Skill> teaches;
        // Digit counts of every question's operands, as the name promises.
        Span aDigits{1, 9};
        Span bDigits{1, 9};
    };
    struct Group {
        int groupType = 0;
        std::string name;
        std::vector<Topic> topics;
    };
    struct Class {
        int type = 0;
        std::string name;
        std::vector<Group> groups;
    };

    static std::vector<Class> Build();

private:
    static Class Addition();
    static Class Subtraction();
    static Class Multiplication();
    static Class Division();
};

}  // namespace Orvane
