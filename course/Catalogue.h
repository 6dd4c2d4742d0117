#pragma once

#include "course/Class.h"
#include "platform/core/Result.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Orvane {

// The course tree, read from the packaged text "classes". Nothing is cached:
// every call reads and builds fresh records.
class Catalogue {
public:
    static constexpr std::string_view PATH = "classes";

    using Classes = std::vector<std::unique_ptr<Class>>;

    // The whole tree with back references and practice flags. A missing or
    // malformed catalogue is logged with what is wrong and gives no classes.
    static Classes LoadLessonJson();
    // The tree from catalogue text; the error names the first bad member.
    static Result<Classes> Parse(std::string_view text);
};

}  // namespace Orvane
