#pragma once

#include "platform/core/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// One packaged text and its resource name (file name without folder or extension).
struct ResourceText {
    std::string name;
    std::string text;
    std::string error;  // why the text could not be read (then empty); empty when it was
};

// Packaged text resources, addressed by a path relative to the resource root
// without extension: "Topics/topic12" is the file "Topics/topic12.json" (or
// ".txt" when there is no ".json"; ".mo" is a compiled message catalogue,
// read as bytes). Paths that would leave the root (absolute,
// or with a ".." part) are refused with an error.
class ResourceReader {
public:
    // No packaged text is larger; a bigger file is refused unread.
    static constexpr std::size_t MAX_TEXT_BYTES = 1 << 20;

    virtual ~ResourceReader() = default;

    // The whole text, or an error naming the path when it is missing,
    // unreadable or larger than MAX_TEXT_BYTES.
    virtual Result<std::string> ReadText(std::string_view path) const = 0;
    // Every text resource directly inside the folder, in file-name order
    // (byte order of the names); a file that cannot be read is listed with
    // its error. A missing folder is an error.
    virtual Result<std::vector<ResourceText>> ReadFolder(std::string_view folder) const = 0;
    // Where the resource at `path` is read from; two readers naming the same
    // location read the same texts, so caches key on it.
    virtual std::string Location(std::string_view path) const = 0;
    // True while part of the packaged resources is still on its way (the web
    // app fetches what only lessons read behind its first frame): a resource
    // missing now may be there later, so nothing read meanwhile is cached as
    // final, and what needs those resources waits for them.
    virtual bool Arriving() const { return false; }
};

}  // namespace Orvane
