#pragma once

#include "CoursePlan.h"
#include "LessonMaker.h"

#include <string>
#include <vector>

namespace Orvane {

// The packaged JSON texts, formatted for people reading a diff: the
// catalogue indented, and one question per line in the topic files.
class ContentWriter {
public:
    static std::string Catalogue(const std::vector<CoursePlan::Class>& classes);
    static std::string TopicFile(const std::vector<LessonMaker::Lesson>& lessons);
};

}  // namespace Orvane
