/*
 * Builds a preferences database with known contents and then spoils it, for tests of how a store
 * copes with such a file. Fill writes the rows through SqlitePreferencesStore, and Row gives the
 * same keys and values again to compare with. Apply does one kind of damage and needs the file to
 * exist, so it comes after Fill. The other helpers work on the file directly, past the store.
 */
#pragma once

#include "platform/core/NumberText.h"
#include "platform/desktop/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Orvane::DamagedDatabase {

// A preferences file of KEYS keys over several pages, checkpointed so that
// everything is in the main file: "numstar_topic1_lesson<i>" = i % 4 and a
// text and a float per key.
constexpr int KEYS = 300;

// The three keys written for index i and their values.
struct Keys {
    std::string star, note, volume;
    int stars;
    std::string text;
    float volumeValue;
};

// For i = 30 the stars are 30 % 4 = 2, the text is 40 times 'e' (30 % 26 = 4) and the volume is
// 7.5. Quarters this small are exact in a float, so they can be compared with ==.
inline Keys Row(int i) {
    const std::string n = NumberText::FormatInt(i);
    return {"numstar_topic1_lesson" + n,
            "note_" + n,
            "volume_" + n,
            i % 4,
            std::string(40, static_cast<char>('a' + i % 26)),
            static_cast<float>(i) / 4.0f};
}

// If the store can't be opened, this returns without writing or reporting anything.
inline void Fill(const std::filesystem::path& file) {
    auto store = SqlitePreferencesStore::Open(file);
    if (!store) return;
    for (int i = 0; i < KEYS; ++i) {
        const Keys row = Row(i);
        (*store)->SetInt(row.star, row.stars);
        (*store)->SetString(row.note, row.text);
        (*store)->SetFloat(row.volume, row.volumeValue);
    }
    (*store)->Flush();
}

inline std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Overwrite(const std::filesystem::path& file, std::size_t offset, const std::string& bytes) {
    // Opening with in and out keeps the rest of the content; out alone would empty the file first.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void Sql(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

// The ways a disk or another program leaves the file.
enum class Damage { Emptied, Truncated, GarbledHeader, DamagedPage, WrongTableShape };

inline void Apply(const std::filesystem::path& file, Damage damage) {
    switch (damage) {
        case Damage::Emptied: std::filesystem::resize_file(file, 0); break;
        case Damage::Truncated:
            std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
            break;
        // Covers the text at the start of the file by which SQLite recognises its own format.
        case Damage::GarbledHeader: Overwrite(file, 0, std::string(32, '\x5a')); break;
        // Overwrites bytes 12288 to 16383, the fourth block of 4096, and leaves the file header
        // whole.
        case Damage::DamagedPage: Overwrite(file, 4096 * 3, std::string(4096, '\xab')); break;
        case Damage::WrongTableShape:
            // The rows survive the rebuild; only the columns and the constraints of kv differ from
            // before.
            Sql(file,
                "CREATE TABLE old AS SELECT k, v FROM kv; DROP TABLE kv; CREATE TABLE kv(k TEXT, v, extra);"
                "INSERT INTO kv(k, v) SELECT k, v FROM old; DROP TABLE old;");
            break;
    }
}

}  // namespace Orvane::DamagedDatabase
