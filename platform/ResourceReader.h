#pragma once

#include "platform/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// One packaged text and its resource name (file name without folder or extension).
struct ResourceText {
    std::string name;
    std::string text;
};

// Packaged text resources, addressed by a path relative to the resource root
// without extension: "Topics/topic12" is the file "Topics/topic12.json" (or
// ".txt" when there is no ".json"). Paths that would leave the root (absolute,
// or with a ".." part) are refused with an error.
class ResourceReader {
public:
    virtual ~ResourceReader() = default;

    // The whole text, or an error naming the path when it is missing or unreadable.
    virtual Result<std::string> ReadText(std::string_view path) const = 0;
    // Every text resource directly inside the folder, in file-name order
    // (byte order of the names). A missing folder is an error.
    virtual Result<std::vector<ResourceText>> ReadFolder(std::string_view folder) const = 0;
};

}  // namespace Orvane
