#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>

namespace Orvane {

// A one-line progress bar for the long authoring runs, redrawn when the
// percentage moves. Only a terminal gets the bar; a log file or pipe gets a
// single line when the stage ends, so `2>log` stays readable. Advance may be
// called from several threads.
class ProgressBar {
public:
    ProgressBar(std::string label, size_t total, std::FILE* out = stderr);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Advance(size_t steps = 1);

private:
    void Draw(size_t done);

    std::string label_;
    size_t total_;
    std::FILE* out_;
    bool terminal_;
    std::atomic<size_t> done_{0};
    std::mutex drawing_;
    int shownPercent_ = -1;
};

}  // namespace Orvane
