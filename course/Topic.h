#pragma once

#include <string>

namespace Orvane {

class Group;

// One tile of the course map; its id names the topic file and keys its progress.
class Topic {
public:
    const Group* group = nullptr;  // not owned; empty in the flat list of Utils::GetAllTopic
    std::string name;
    std::string description;
    std::string id;
    bool isPractice = false;  // the id contains a lower-case "x": questions are generated

    // The catalogue's test for a practice topic (case-sensitive).
    static bool IsPracticeId(const std::string& id) { return id.find('x') != std::string::npos; }
};

}  // namespace Orvane
