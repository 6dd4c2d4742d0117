/*
 * Copies the source text to the shown label, tabs widened, only when the source text has changed.
 */
#include "recognition/bench/ListView.h"

namespace Orvane {

void ListView::LateUpdate(float) {
    if (!source || !shown || source->text == copied_) return;
    copied_ = source->text;
    std::string expanded;
    for (char c : copied_) expanded += c == '\t' ? std::string(TAB_AS) : std::string(1, c);
    shown->text = expanded;
}

}  // namespace Orvane
