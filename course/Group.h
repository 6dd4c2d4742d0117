#pragma once

#include "course/Topic.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvane {

class Class;

// A block of topics inside a class. Its topics point back to it, so it never moves.
class Group {
public:
    Group() = default;
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    const Class* parentClass = nullptr;  // not owned
    int groupType = 0;                   // 0, 1 or 2: the kind of group within its class
    std::string name;
    std::vector<std::unique_ptr<Topic>> topics;
};

}  // namespace Orvane
