// The preferences database and its write-ahead log as a damaged disk or
// another program may leave them (the file's bytes, then after a line
// "--wal--" the log's), opened as the app opens its store: it always opens; a
// store that can be written is sound, keeps a write and opens again without
// another rescue.
#include "fuzz/FuzzInput.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/StartNotices.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

using namespace Orvane;

namespace {

constexpr std::string_view WAL_MARK = "\n--wal--\n";

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path shm = "/dev/shm";
        std::filesystem::path made =
            (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
            ("orvane-fuzz-store-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    const std::filesystem::path file = Folder() / "preferences.db";
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        std::filesystem::remove(entry.path());
    const std::size_t mark = text.find(WAL_MARK);
    Write(file, text.substr(0, mark));
    if (mark != std::string_view::npos) Write(file.string() + "-wal", text.substr(mark + WAL_MARK.size()));

    auto store = SqlitePreferencesStore::Open(file);
    Check(store.Ok());
    const bool writable = (*store)->Writable();
    if (writable) {
        Check((*store)->IntegrityCheck() == "ok");
        (*store)->SetString("fuzz_check", "kept");
        Check((*store)->GetString("fuzz_check") == "kept");
    }
    store = Error{"closed"};
    auto reopened = SqlitePreferencesStore::Open(file);
    Check(reopened.Ok());
    if (writable) {
        Check((*reopened)->RestoredFrom().empty());
        Check((*reopened)->GetString("fuzz_check") == "kept");
    }
    StartNotices::Take();
    return 0;
}
