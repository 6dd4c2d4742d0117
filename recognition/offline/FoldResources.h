#pragma once

#include "platform/services/FileResourceReader.h"
#include "platform/services/ResourceReader.h"

#include <filesystem>
#include <string>

namespace Orvane {

// The packaged resources with the digit patterns and the second opinion's
// model replaced by those of a writer fold, so that boxes read drawings of
// writers the patterns and the model never saw.
class FoldResources final : public ResourceReader {
public:
    // `patterns`: a folder of pattern files; `model`: a trajectory model file.
    FoldResources(const std::filesystem::path& packagedRoot, const std::filesystem::path& patterns,
                  std::filesystem::path model);

    Result<std::string> ReadText(std::string_view path) const override;
    Result<std::vector<ResourceText>> ReadFolder(std::string_view folder) const override;
    std::string Location(std::string_view path) const override;

private:
    FileResourceReader packaged_;
    FileResourceReader patterns_;
    std::string folder_;
    std::filesystem::path model_;
};

}  // namespace Orvane
