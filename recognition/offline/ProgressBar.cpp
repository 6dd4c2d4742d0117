/*
 * Shows the progress of a run as a bar redrawn in place on a terminal, or as one closing line
 * elsewhere. An atomic counter takes the steps, and the drawing itself runs under a mutex.
 */
#include "recognition/offline/ProgressBar.h"

#include <unistd.h>
#include <algorithm>

namespace Orvane {
namespace {
constexpr int WIDTH = 40;
}

ProgressBar::ProgressBar(std::string label, size_t total, std::FILE* out)
    : label_(std::move(label)), total_(total), out_(out), terminal_(isatty(fileno(out)) == 1) {
    Draw(0);
}

ProgressBar::~ProgressBar() {
    if (terminal_)
        std::fputc('\n', out_);
    else
        std::fprintf(out_, "%s: %zu of %zu done\n", label_.c_str(), done_.load(), total_);
}

void ProgressBar::Advance(size_t steps) { Draw(done_.fetch_add(steps) + steps); }

void ProgressBar::Draw(size_t count) {
    if (!terminal_) return;
    const int percent = total_ == 0 ? 100 : static_cast<int>(std::min(count, total_) * 100 / total_);
    const std::lock_guard lock(drawing_);
    // Threads can arrive here out of order: once 42 is drawn, a late 41 is dropped. The starting
    // value -1 lets the first 0 through.
    if (percent <= shownPercent_) return;
    shownPercent_ = percent;
    const int filled = percent * WIDTH / 100;
    std::fprintf(out_, "\r%s [%s%s] %3d%%", label_.c_str(), std::string(filled, '#').c_str(),
                 std::string(WIDTH - filled, ' ').c_str(), percent);
    std::fflush(out_);
}

}  // namespace Orvane
