#pragma once

#include "platform/services/FileResourceReader.h"

#include <string>
#include <string_view>

namespace Orvane {

// The packaged resources as the web app has them before its second package is
// in: while `arriving`, the digit patterns and the second opinion's model are
// missing. Its own locations, so caches keyed on them keep apart from the real ones'.
class ArrivingResources final : public ResourceReader {
public:
    bool arriving = true;

    Result<std::string> ReadText(std::string_view path) const override {
        if (Held(path)) return Error{"not arrived yet: " + std::string(path)};
        return files_.ReadText(path);
    }
    Result<std::vector<ResourceText>> ReadFolder(std::string_view folder) const override {
        if (Held(folder)) return std::vector<ResourceText>{};  // its folder is there, still empty
        return files_.ReadFolder(folder);
    }
    std::string Location(std::string_view path) const override { return "arriving/" + files_.Location(path); }
    bool Arriving() const override { return arriving; }

private:
    bool Held(std::string_view path) const {
        return arriving && (path.starts_with("Numbers") || path.starts_with("trajectory-model"));
    }

    FileResourceReader files_{ORVANE_RESOURCE_DIR};
};

}  // namespace Orvane
