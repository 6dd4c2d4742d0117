/*
 * Lays the tiles out afresh on every LateUpdate, so a tile added, hidden or removed needs no call
 * from outside.
 */
#include "app/learners/TileRows.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <vector>

namespace Orvane {

void TileRows::LateUpdate(float) {
    std::vector<Node*> tiles;
    for (const auto& child : GetNode().Children())
        if (child->ActiveSelf()) tiles.push_back(child.get());
    if (tiles.empty()) return;
    const Vector2 tile = tiles.front()->sizeDelta;
    const Vector2 room = GetNode().Size();
    // The last tile needs no gap after it, so one is added to the room: 1000 wide with 232 tiles
    // and 24 gaps gives 1024 / 256 = 4. At least 1 keeps the divisions below valid.
    const int perRow = std::max(1, static_cast<int>((room.x + spacing) / (tile.x + spacing)));
    const int count = static_cast<int>(tiles.size());
    const int rows = (count + perRow - 1) / perRow;
    const float height = rows * tile.y + (rows - 1) * spacing;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        // A short last row is centred by its own width.
        const float width = inRow * tile.x + (inRow - 1) * spacing;
        Node& node = *tiles[i];
        node.anchorMin = node.anchorMax = node.pivot = {0.5f, 0.5f};
        node.anchoredPosition = {-width / 2 + tile.x / 2 + (i % perRow) * (tile.x + spacing),
                                 height / 2 - tile.y / 2 - row * (tile.y + spacing)};
    }
}

}  // namespace Orvane
