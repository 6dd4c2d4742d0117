#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Pictures of the course map indexed by class and group kind. An index the
// table does not cover is a fault of the scene data: logged, and no picture.
class SpriteTable {
public:
    SpriteTable() = delete;

    static constexpr int GROUP_KINDS = 3;

    // The entry for class kind × GROUP_KINDS + group kind.
    static int Index(int classType, int groupType) { return classType * GROUP_KINDS + groupType; }
    static std::string At(const std::vector<std::string>& table, int index, std::string_view tableName);
};

}  // namespace Orvane
