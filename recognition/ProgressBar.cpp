/*
 * Draws a text progress bar on stderr, redrawn in place as steps are added, and ends its line on
 * destruction.
 */
#include "recognition/ProgressBar.h"

#include <algorithm>

namespace Orvane {
namespace {
constexpr int WIDTH = 40;
}

ProgressBar::ProgressBar(std::string label_, size_t total_) : label(std::move(label_)), total(total_) { Draw(0); }

ProgressBar::~ProgressBar() { std::fputc('\n', stderr); }

void ProgressBar::Advance(size_t steps) { Draw(done.fetch_add(steps) + steps); }

void ProgressBar::Draw(size_t count) {
    // With 1 of 3 done this gives 33 percent and 13 of 40 marks; a total of 0 counts as complete.
    const int percent = total == 0 ? 100 : static_cast<int>(std::min(count, total) * 100 / total);
    const std::lock_guard lock(drawing);
    // Skips unchanged percentages, and lower ones from a thread that got the lock late.
    if (percent <= shownPercent) return;
    shownPercent = percent;
    const int filled = percent * WIDTH / 100;
    std::fprintf(stderr, "\r%s [%s%s] %3d%%", label.c_str(), std::string(filled, '#').c_str(),
                 std::string(WIDTH - filled, ' ').c_str(), percent);
    std::fflush(stderr);
}

}  // namespace Orvane
