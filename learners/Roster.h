#pragma once

#include "learners/Learner.h"
#include "platform/core/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

class PreferencesStore;

// The learners of a device, kept as one JSON text under KEY in the device's
// store (one key: a change of the roster is whole or absent after a crash).
struct Roster {
    std::vector<Learner> learners;
    std::string current;
    int next = 1;                       // the number of the next id: ids are never given twice
    std::vector<std::string> removing;  // learners gone from the roster whose stores are still to delete

    static constexpr std::string_view KEY = "learners";

    // The stored roster; an empty one when there is none, an error when its text does not read.
    static Result<Roster> Read(const PreferencesStore& store);
    void Write(PreferencesStore& store) const;

    Learner* Find(std::string_view id);
    std::string NewId();
};

}  // namespace Orvane
