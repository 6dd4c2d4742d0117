/*
 * Maps learner ids to database files in one folder, and opens, deletes and lists them. File builds
 * the name from prefix, id and suffix, and Ids takes the same name apart again, so the two must
 * change together. Open pairs a preferences store with a history working on that same store, or
 * falls back to a pair in memory. No list of learners is held here: the folder is read at each
 * call of Ids.
 */
#include "platform/desktop/SqliteLearnerStores.h"

#include "platform/core/Log.h"
#include "platform/desktop/SqlitePracticeHistory.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/MemoryPracticeHistory.h"
#include "platform/services/MemoryPreferencesStore.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace Orvane {
namespace {

constexpr std::string_view FILE_PREFIX = "learner-";
constexpr std::string_view FILE_SUFFIX = ".db";

}  // namespace

SqliteLearnerStores::SqliteLearnerStores(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SqliteLearnerStores::File(std::string_view id) const {
    return folder_ / (std::string(FILE_PREFIX) + std::string(id) + std::string(FILE_SUFFIX));
}

LearnerStore SqliteLearnerStores::Open(std::string_view id) {
    LearnerStore opened;
    Result<std::unique_ptr<SqlitePreferencesStore>> store = SqlitePreferencesStore::Open(File(id));
    if (!store) {
        // As for the device's store: the child plays on, nothing is kept.
        Log("learner " + std::string(id) + ": " + store.ErrorMessage() + "; kept in memory only");
        opened.preferences = std::make_unique<MemoryPreferencesStore>();
        opened.history = std::make_unique<MemoryPracticeHistory>();
        return opened;
    }
    // The history keeps a reference to the store, so it is made while store still holds it. Moving
    // the unique_ptr afterwards leaves the object at its address, and the reference stays good.
    opened.history = std::make_unique<SqlitePracticeHistory>(**store);
    opened.preferences = std::move(store).Value();
    return opened;
}

bool SqliteLearnerStores::Remove(std::string_view id) {
    const std::filesystem::path file = File(id);
    bool removed = true;
    // SQLite keeps its write-ahead log and shared memory beside the database under these endings.
    // A file that does not exist sets no error, and a failure on one does not stop the others from
    // being deleted.
    for (const char* ending : {"", "-wal", "-shm"}) {
        std::error_code error;
        std::filesystem::remove(file.string() + ending, error);
        if (error) {
            Log("learner " + std::string(id) + ": cannot delete " + file.string() + ending + ": " +
                error.message());
            removed = false;
        }
    }
    return removed;
}

std::vector<std::string> SqliteLearnerStores::Ids() const {
    std::vector<std::string> ids;
    std::error_code error;
    // With the error code passed, a folder that is missing or cannot be opened gives an empty list
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        // The name must be longer than prefix and suffix together, 8 + 3 = 11, so "learner-.db"
        // with its empty id is skipped. "learner-7a.db" has 13 characters and yields the 2 from
        // position 8, "7a".
        if (name.size() <= FILE_PREFIX.size() + FILE_SUFFIX.size() || !name.starts_with(FILE_PREFIX) ||
            !name.ends_with(FILE_SUFFIX))
            continue;
        std::string id =
            name.substr(FILE_PREFIX.size(), name.size() - FILE_PREFIX.size() - FILE_SUFFIX.size());
        // Only the roster's own ids: "learner-1.db" is one, a copy kept aside is none.
        if (std::all_of(id.begin(), id.end(),
                        [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }))
            ids.push_back(std::move(id));
    }
    return ids;
}

}  // namespace Orvane
