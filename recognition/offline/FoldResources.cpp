/*
 * Answers resource requests from packaged files, except for two fixed paths that are diverted: the
 * model's path to one file on disk, and the pattern folder's path to a second reader. Location
 * diverts the same two paths as the reading methods, and must go on doing so for a reported place
 * to match the data read.
 */
#include "recognition/offline/FoldResources.h"

#include "recognition/PackagedPatterns.h"
#include "recognition/SecondOpinion.h"
#include "recognition/TextFile.h"

#include <optional>
#include <utility>

namespace Orvane {

// A reader takes a root and a folder below it, so "out/fold3" is split into "out" and "fold3".
FoldResources::FoldResources(const std::filesystem::path& packagedRoot, const std::filesystem::path& patterns,
                             std::filesystem::path model)
    : packaged_(packagedRoot),
      patterns_(patterns.parent_path()),
      folder_(patterns.filename().string()),
      model_(std::move(model)) {}

Result<std::string> FoldResources::ReadText(std::string_view path) const {
    if (path != SecondOpinion::RESOURCE) return packaged_.ReadText(path);
    std::string error;
    std::optional<std::string> text = TextFile::Read(model_, error);
    if (!text) return Error{error};
    return *text;
}

Result<std::vector<ResourceText>> FoldResources::ReadFolder(std::string_view folder) const {
    return folder == PackagedPatterns::FOLDER ? patterns_.ReadFolder(folder_) : packaged_.ReadFolder(folder);
}

std::string FoldResources::Location(std::string_view path) const {
    if (path == SecondOpinion::RESOURCE) return model_.string();
    return path == PackagedPatterns::FOLDER ? patterns_.Location(folder_) : packaged_.Location(path);
}

}  // namespace Orvane
