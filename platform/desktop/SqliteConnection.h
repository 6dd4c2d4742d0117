#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace Orvane {

// Opening a database file the way the desktop stores do: its folder created
// when missing, a busy timeout so two connections to one file wait for each
// other, and the setup statements run. Errors name the file; on an error
// nothing stays open.
class SqliteConnection {
public:
    SqliteConnection() = delete;

    // unusable: what the error says when the setup fails ("not a usable preferences database").
    static Result<sqlite3*> Open(const std::filesystem::path& file, const char* setup,
                                 std::string_view unusable);
};

}  // namespace Orvane
