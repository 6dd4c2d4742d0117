/*
 * Looks up a picture name by index; a negative or too large index is logged with the table's name
 * and size and yields an empty string.
 */
#include "screens/SpriteTable.h"

#include "platform/core/Log.h"

namespace Orvane {

std::string SpriteTable::At(const std::vector<std::string>& table, int index, std::string_view tableName) {
    if (index >= 0 && static_cast<std::size_t>(index) < table.size())
        return table[static_cast<std::size_t>(index)];
    Log(std::string(tableName) + ": no picture at " + std::to_string(index) + " of " +
        std::to_string(table.size()));
    return {};
}

}  // namespace Orvane
