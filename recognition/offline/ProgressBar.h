#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>

namespace Orvane {

// A one-line progress bar on stderr for the long authoring runs. Advance may be
// called from several threads; the line is redrawn when the percentage moves.
class ProgressBar {
public:
    ProgressBar(std::string label, size_t total);
    ~ProgressBar();

    void Advance(size_t steps = 1);

private:
    void Draw(size_t done);

    std::string label_;
    size_t total_;
    std::atomic<size_t> done_{0};
    std::mutex drawing_;
    int shownPercent_ = -1;
};

}  // namespace Orvane
