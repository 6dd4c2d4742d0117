#pragma once

#include "platform/services/ResourceReader.h"

#include <filesystem>

namespace Orvane {

// Packaged texts as files under a root folder (the copied resources next to
// the executable natively; the preloaded file system on the web).
class FileResourceReader final : public ResourceReader {
public:
    explicit FileResourceReader(std::filesystem::path root) : root_(std::move(root)) {}

    Result<std::string> ReadText(std::string_view path) const override;
    Result<std::vector<ResourceText>> ReadFolder(std::string_view folder) const override;
    std::string Location(std::string_view path) const override;

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace Orvane
