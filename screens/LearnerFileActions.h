#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Moving a child to another device, for the learner settings: the learner
// file written where the grown-up can take it, and a learner added from one.
// Each tells how it went in a message stacked over the dialog on screen.
class LearnerFileActions {
public:
    LearnerFileActions() = delete;

    // "Save this learner to a file": the file's place is shown.
    static void Save(std::string_view learnerId);
    // The files offered without a system dialog (natively: the data folder
    // and Downloads); none on the web, where Pick asks the browser.
    static std::vector<std::string> Offered();
    // "Add a learner from a file": `name` one of Offered, or empty for the
    // browser's own file picker. A damaged, foreign or newer file is refused
    // with its reason and nothing changes.
    static void Add(std::string_view name);
};

}  // namespace Orvane
