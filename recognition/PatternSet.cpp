/*
 * Loads digit patterns from a folder and prepares them for scoring: each pattern is grouped, and
 * full runs of eight are laid out as blocks. Shared keeps one loaded set per folder for the whole
 * process, and Load does the reading beneath it.
 */
#include "recognition/PatternSet.h"

#include "platform/core/Log.h"
#include "recognition/PatternFile.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

namespace Orvane {

PatternSet::PatternSet(std::vector<NumberData> numberDatas) : numberDatas_(std::move(numberDatas)) {
    grouped_.reserve(numberDatas_.size());
    for (const NumberData& data : numberDatas_) grouped_.emplace_back(data);
    constexpr size_t LANES = PatternBlock::LANES;
    // Starts only once `grouped_` is complete, because the blocks keep pointers into it and a
    // later reallocation would leave them dangling. With 19 patterns there are two blocks, and
    // patterns 16 to 18 stay outside.
    for (size_t first = 0; first + LANES <= grouped_.size(); first += LANES) {
        PatternBlock::Lanes lanes;
        for (size_t l = 0; l < LANES; ++l) lanes[l] = &grouped_[first + l];
        blocks_.emplace_back(lanes);
    }
}

PatternSet PatternSet::Load(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        if (entry.path().extension() == ".json" && entry.is_regular_file()) files.push_back(entry.path());
    }
    if (failure) Log("Digit patterns: " + folder.string() + ": " + failure.message());
    // Directory order is unspecified, so sorting gives the same pattern order on each load.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    std::vector<NumberData> loaded;
    for (const std::filesystem::path& file : files) {
        std::string error;
        if (std::optional<NumberData> data = PatternFile::Load(file, error)) {
            loaded.push_back(std::move(*data));
        } else {
            Log("Digit pattern skipped: " + error);
        }
    }
    return PatternSet(std::move(loaded));
}

std::shared_ptr<const PatternSet> PatternSet::Shared(const std::filesystem::path& folder) {
    static std::mutex guard;
    static std::map<std::filesystem::path, std::shared_ptr<const PatternSet>> cache;
    std::error_code failure;
    // Resolving the path lets different spellings of one folder share an entry.
    std::filesystem::path key = std::filesystem::weakly_canonical(folder, failure);
    if (failure) key = folder;
    // Held through the load, so a second caller waits and gets the same set.
    const std::lock_guard lock(guard);
    std::shared_ptr<const PatternSet>& set = cache[key];
    if (!set) set = std::make_shared<const PatternSet>(Load(folder));
    return set;
}

}  // namespace Orvane
