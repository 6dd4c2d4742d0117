#pragma once

#include "recognition/GroupedFeatures.h"
#include "recognition/NumberData.h"
#include "recognition/PatternBlock.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Orvane {

// The stored digit patterns, in load order, with their groups indexed once and
// laid out in blocks of eight (a short remainder stays outside the blocks).
// Read-only after construction, so every digit box can share one set.
class PatternSet {
public:
    explicit PatternSet(std::vector<NumberData> numberDatas);
    // The blocks point into `grouped`, whose elements a move keeps in place and a copy would not.
    PatternSet(const PatternSet&) = delete;
    PatternSet& operator=(const PatternSet&) = delete;
    PatternSet(PatternSet&&) = default;
    PatternSet& operator=(PatternSet&&) = default;

    // Every "*.json" of `folder` in file-name order. A file that does not parse
    // is skipped with a log line naming it; a missing folder gives an empty set.
    static PatternSet Load(const std::filesystem::path& folder);

    // The set of `folder`, loaded on first use and shared for the process.
    static std::shared_ptr<const PatternSet> Shared(const std::filesystem::path& folder);

    const std::vector<NumberData>& NumberDatas() const { return numberDatas_; }
    const std::vector<GroupedFeatures>& Grouped() const { return grouped_; }
    // Block b holds patterns 8b .. 8b + 7.
    const std::vector<PatternBlock>& Blocks() const { return blocks_; }

private:
    std::vector<NumberData> numberDatas_;
    std::vector<GroupedFeatures> grouped_;
    std::vector<PatternBlock> blocks_;
};

}  // namespace Orvane
