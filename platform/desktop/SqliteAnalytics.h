#pragma once

#include "platform/core/Result.h"
#include "platform/services/Analytics.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvane {

// The event log as the table events(time, name, parameter, value) of the
// preferences database, on a connection of its own (WAL lets both share the
// file). Each event is committed before LogEvent returns; a failed write is
// logged and the app carries on.
class SqliteAnalytics final : public Analytics {
public:
    // Opens or creates the file and the table. Errors name the file.
    static Result<std::unique_ptr<SqliteAnalytics>> Open(const std::filesystem::path& file);
    ~SqliteAnalytics() override;
    SqliteAnalytics(const SqliteAnalytics&) = delete;
    SqliteAnalytics& operator=(const SqliteAnalytics&) = delete;

    std::vector<AnalyticsEvent> Events() const override;

protected:
    void Append(const AnalyticsEvent& event) override;

private:
    SqliteAnalytics(std::filesystem::path file, sqlite3* database);
    Result<bool> Prepare();
    void LogFailure(std::string_view what) const;

    std::filesystem::path file_;
    sqlite3* database_;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
};

}  // namespace Orvane
