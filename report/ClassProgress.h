#pragma once

#include <string>
#include <vector>

namespace Orvane {

// How far the learner is in one class of the course, from the progress keys.
struct ClassProgress {
    int type = 0;            // the catalogue's class type
    std::string name;        // the catalogue's name, untranslated (Tr gives the shown one)
    int topics = 0;          // ordinary topics; a practice topic has no lessons to finish
    int topicsFinished = 0;  // of those, every lesson passed (a star or more)
    int stars = 0;
    int maxStars = 0;  // three for every lesson of the class's topics

    bool operator==(const ClassProgress&) const = default;

    // The classes of the packaged course with the installed preferences' progress, in catalogue order.
    static std::vector<ClassProgress> OfCurrentLearner();
};

}  // namespace Orvane
