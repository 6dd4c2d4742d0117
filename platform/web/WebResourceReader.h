#pragma once

#include "platform/services/FileResourceReader.h"

namespace Orvane {

// The page's packaged resources: the preloaded file system, to which the
// second package (web/src/rest-loader.js) adds its files behind the first frame.
class WebResourceReader final : public ResourceReader {
public:
    Result<std::string> ReadText(std::string_view path) const override { return files_.ReadText(path); }
    Result<std::vector<ResourceText>> ReadFolder(std::string_view folder) const override {
        return files_.ReadFolder(folder);
    }
    std::string Location(std::string_view path) const override { return files_.Location(path); }
    bool Arriving() const override;

private:
    FileResourceReader files_{"/"};
};

}  // namespace Orvane
