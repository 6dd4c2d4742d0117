#include "recognition/PackagedPatterns.h"

#include "platform/core/Log.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"
#include "recognition/PatternFile.h"

#include <map>
#include <string>

namespace Orvane {
namespace {

PatternSet Read(const ResourceReader& resources) {
    Result<std::vector<ResourceText>> texts = resources.ReadFolder(PackagedPatterns::FOLDER);
    std::vector<NumberData> loaded;
    if (!texts) {
        Log("Digit patterns: " + texts.ErrorMessage());
        return PatternSet(std::move(loaded));
    }
    for (const ResourceText& text : *texts) {
        // A text that could not be read already carries its reason; otherwise Parse puts the
        // reason in `error`, which the last branch logs with the file name.
        std::string error = text.error;
        if (!error.empty()) {
            Log("Digit pattern skipped: " + error);
        } else if (std::optional<NumberData> data = PatternFile::Parse(text.text, error)) {
            loaded.push_back(std::move(*data));
        } else {
            Log("Digit pattern skipped: " + std::string(PackagedPatterns::FOLDER) + "/" + text.name + ": " +
                error);
        }
    }
    return PatternSet(std::move(loaded));
}

}  // namespace

std::shared_ptr<const PatternSet> PackagedPatterns::Shared() {
    // One set per folder the patterns come from, so tests that install their own resources get theirs.
    static std::map<std::string, std::shared_ptr<const PatternSet>> loaded;
    const ResourceReader& resources = Services::Resources();
    // Patterns still arriving are read again next time rather than kept as they are now.
    if (resources.Arriving()) return std::make_shared<const PatternSet>(Read(resources));
    std::shared_ptr<const PatternSet>& set = loaded[resources.Location(PackagedPatterns::FOLDER)];
    if (!set) set = std::make_shared<const PatternSet>(Read(resources));
    return set;
}

}  // namespace Orvane
