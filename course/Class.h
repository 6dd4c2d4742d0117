#pragma once

#include "course/Group.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvane {

// One class of the course (a kind of operation). Its groups point back to it, so it never moves.
class Class {
public:
    static constexpr int DIVISION_TYPE = 3;  // opening its topics asks for the division style

    Class() = default;
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;

    int type = 0;
    std::string name;
    std::vector<std::unique_ptr<Group>> groups;
};

}  // namespace Orvane
