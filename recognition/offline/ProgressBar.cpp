#include "recognition/offline/ProgressBar.h"

#include <algorithm>

namespace Orvane {
namespace {
constexpr int WIDTH = 40;
}

ProgressBar::ProgressBar(std::string label, size_t total) : label_(std::move(label)), total_(total) { Draw(0); }

ProgressBar::~ProgressBar() { std::fputc('\n', stderr); }

void ProgressBar::Advance(size_t steps) { Draw(done_.fetch_add(steps) + steps); }

void ProgressBar::Draw(size_t count) {
    const int percent = total_ == 0 ? 100 : static_cast<int>(std::min(count, total_) * 100 / total_);
    const std::lock_guard lock(drawing_);
    if (percent <= shownPercent_) return;
    shownPercent_ = percent;
    const int filled = percent * WIDTH / 100;
    std::fprintf(stderr, "\r%s [%s%s] %3d%%", label_.c_str(), std::string(filled, '#').c_str(),
                 std::string(WIDTH - filled, ' ').c_str(), percent);
    std::fflush(stderr);
}

}  // namespace Orvane
