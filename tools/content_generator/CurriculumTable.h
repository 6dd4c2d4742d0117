#pragma once

#include "CoursePlan.h"
#include "LessonMaker.h"

#include <map>
#include <string>

namespace Orvane {

// A Markdown table of every topic: its name, what its lessons drill and, per
// lesson, the digit counts and the carries, borrows or remainders measured on
// the questions written, so a teacher can check the course without the files.
class CurriculumTable {
public:
    // `made`: the lessons of every ordinary topic, by topic id.
    static std::string Text(const std::vector<CoursePlan::Class>& plan,
                            const std::map<std::string, LessonMaker::Made>& made);
};

}  // namespace Orvane
