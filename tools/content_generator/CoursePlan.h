#pragma once

#include "LessonRule.h"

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
