/*
 * Measures the counters and buttons on each late update, sets the band to one or two rows, and
 * fits the map under it.
 */
#include "app/home/HeaderLayout.h"

#include "app/Theme.h"

namespace Orvane {

bool HeaderLayout::TwoRows() const {
    if (!counters || !buttons) return false;
    return counters->Size().x + buttons->Size().x + Theme::MARGIN * 3.0f > GetNode().Size().x;
}

float HeaderLayout::Height() const {
    return TwoRows() ? ONE_ROW + Theme::ICON_BUTTON + Theme::SPACING : ONE_ROW;
}

void HeaderLayout::LateUpdate(float) {
    const float height = Height();
    Node& band = GetNode();
    band.sizeDelta.y = height;
    if (counters)
        counters->anchoredPosition.y =
            TwoRows() ? -(height - Theme::MARGIN - Theme::ICON_BUTTON) : -Theme::MARGIN;
    if (map) {
        // Shortening by the height and lowering by half of it keeps the map's bottom edge in
        // place: at 136, it moves down 68.
        map->sizeDelta.y = -height;
        map->anchoredPosition.y = -height / 2.0f;
    }
}

}  // namespace Orvane
