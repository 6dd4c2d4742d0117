#pragma once

#include <string>
#include <vector>

namespace Orvane {

// Messages for the grown-up that the platform gathers while it starts (a
// preferences store restored from a damaged file); the app's first notice
// takes them and shows each once.
class StartNotices {
public:
    // Short enough for one line of the notice on a phone; the log names the kept file.
    static constexpr const char* PROGRESS_RESTORED = "Progress restored from a damaged save file";

    static void Post(std::string message);
    // Every message posted since the last call, oldest first.
    static std::vector<std::string> Take();
};

}  // namespace Orvane
