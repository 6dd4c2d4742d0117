#include "platform/desktop/SqliteStoreRescue.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <map>
#include <string_view>
#include <system_error>

namespace Orvane {
namespace {

// The files SQLite keeps beside a database in WAL mode.
constexpr const char* COMPANIONS[] = {"", "-wal", "-shm"};
constexpr std::streamsize HEADER_BYTES = 100;

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

std::string Stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Rows in one direction of key order until the first page that cannot be
// read; reading from both ends also saves the rows behind a damaged page.
void ReadRows(sqlite3* database, const char* sql, std::map<std::string, SqliteStoreRescue::Row>& rows) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            if (!key) continue;
            std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
            sqlite3_value* value = sqlite3_value_dup(sqlite3_column_value(select, 1));
            rows.try_emplace(name, SqliteStoreRescue::Row{name, {value, {}}});
        }
    }
    sqlite3_finalize(select);
}

void ReadHistory(sqlite3* database, const char* sql, std::map<std::int64_t, std::string>& history) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            if (text)
                history.try_emplace(sqlite3_column_int64(select, 0), text,
                                    static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
        }
    }
    sqlite3_finalize(select);
}

struct Readable {
    std::map<std::string, SqliteStoreRescue::Row> rows;
    std::map<std::int64_t, std::string> history;
};

void ReadBothWays(const std::filesystem::path& scratch, Readable& readable) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(scratch.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        ReadRows(database, "SELECT k, v FROM kv ORDER BY k ASC", readable.rows);
        ReadRows(database, "SELECT k, v FROM kv ORDER BY k DESC", readable.rows);
        ReadHistory(database, "SELECT n, record FROM history ORDER BY n ASC", readable.history);
        ReadHistory(database, "SELECT n, record FROM history ORDER BY n DESC", readable.history);
    }
    sqlite3_close(database);
}

void RemoveDatabase(const std::filesystem::path& file) {
    for (const char* companion : COMPANIONS) {
        std::error_code ignored;  // only scratch files of our own go
        std::filesystem::remove(WithSuffix(file, companion), ignored);
    }
}

// The 100-byte header SQLite writes for a database made as the store makes
// its own (same page size, WAL, no free pages).
std::string FreshHeader(const std::filesystem::path& scratch) {
    const std::filesystem::path file = WithSuffix(scratch, ".header");
    sqlite3* database = nullptr;
    if (sqlite3_open(file.c_str(), &database) == SQLITE_OK)
        sqlite3_exec(database,
                     "PRAGMA journal_mode=WAL; CREATE TABLE kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID;",
                     nullptr, nullptr, nullptr);
    sqlite3_close(database);
    std::ifstream in(file, std::ios::binary);
    std::string header(HEADER_BYTES, '\0');
    in.read(header.data(), HEADER_BYTES);
    if (in.gcount() != HEADER_BYTES) header.clear();
    in.close();
    RemoveDatabase(file);
    return header;
}

// A garbled header or a cut-off file makes SQLite refuse every page. The
// scratch copy gets a sound header counting the whole pages it has, so the
// pages that are still there can be read.
void RepairHeader(const std::filesystem::path& scratch) {
    std::string header = FreshHeader(scratch);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(scratch, error);
    if (header.empty() || error) return;
    const std::uint32_t pageSize =
        (static_cast<std::uint8_t>(header[16]) << 8) | static_cast<std::uint8_t>(header[17]);
    const std::uint32_t pages = static_cast<std::uint32_t>(size / (pageSize == 1 ? 65536u : pageSize));
    for (int i = 0; i < 4; ++i) {
        header[28 + i] = static_cast<char>(pages >> (24 - 8 * i));  // the database size in pages ...
        header[24 + i] = header[92 + i];                            // ... counts when these two agree
    }
    std::filesystem::resize_file(scratch, static_cast<std::uintmax_t>(pages) * pageSize, error);
    std::fstream out(scratch, std::ios::binary | std::ios::in | std::ios::out);
    out.write(header.data(), HEADER_BYTES);
}

void ReadReadable(const std::filesystem::path& scratch, SqliteStoreRescue::Rescued& rescued) {
    Readable readable;
    ReadBothWays(scratch, readable);
    RepairHeader(scratch);
    ReadBothWays(scratch, readable);
    for (auto& [key, row] : readable.rows) rescued.rows.push_back(std::move(row));
    for (auto& [n, record] : readable.history) rescued.history.push_back(std::move(record));
}

}  // namespace

void SqliteStoreRescue::ValueFree::operator()(sqlite3_value* value) const { sqlite3_value_free(value); }

std::filesystem::path SqliteStoreRescue::AsideName(const std::filesystem::path& file) {
    const std::filesystem::path base = WithSuffix(file, ".damaged-" + Stamp());
    std::filesystem::path aside = base;
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n)
        aside = WithSuffix(base, "-" + std::to_string(n));
    return aside;
}

Result<SqliteStoreRescue::Rescued> SqliteStoreRescue::Rescue(const std::filesystem::path& file) {
    Rescued rescued{AsideName(file), {}, {}};
    const std::filesystem::path scratch = WithSuffix(rescued.aside, ".reading");
    // The shared-memory index is rebuilt from the log; the file and its log are what hold rows.
    for (const char* companion : {"", "-wal"}) {
        const std::filesystem::path from = WithSuffix(file, companion);
        const std::filesystem::path aside = WithSuffix(rescued.aside, companion);
        std::error_code error;
        if (!std::filesystem::exists(from, error)) continue;
        // A second name for the same bytes, or a copy where links are not to be had: the damaged
        // file stays in its place until a fresh store replaces it.
        std::filesystem::create_hard_link(from, aside, error);
        if (error) std::filesystem::copy_file(from, aside, error);
        if (!error) std::filesystem::copy_file(from, WithSuffix(scratch, companion), error);
        if (error) {
            const std::string reason = error.message();
            RemoveDatabase(rescued.aside);
            RemoveDatabase(scratch);
            return Error{from.string() + ": cannot be kept aside: " + reason};
        }
    }
    ReadReadable(scratch, rescued);
    RemoveDatabase(scratch);
    return rescued;
}

}  // namespace Orvane
