/*
 * Brings the desktop services up in order, then hands them as one set to RuntimeServices. The
 * steps that can refuse a start (resources, cipher settings, lock, store) run first, and each
 * returns its error before a DesktopServices object exists. The object then owns the lock and the
 * set, and keeps plain pointers to two of the services inside it.
 */
#include "platform/desktop/DesktopServices.h"

#include "platform/core/Log.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/desktop/CurlWebRequest.h"
#include "platform/desktop/FolderFileExchange.h"
#include "platform/desktop/InstanceLock.h"
#include "platform/desktop/LocalWallClock.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/desktop/SqliteAnalytics.h"
#include "platform/desktop/SqliteLearnerStores.h"
#include "platform/desktop/SqlitePracticeHistory.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"

#include <random>

namespace Orvane {

Result<std::unique_ptr<DesktopServices>> DesktopServices::Start(const DesktopOptions& options) {
    Result<std::filesystem::path> root = options.ResourceRoot();
    if (!root) return Error{root.ErrorMessage()};
    auto resources = std::make_unique<FileResourceReader>(*root);
    Result<CipherSettings> settings = CipherSettings::Load(*resources);
    if (!settings) return Error{settings.ErrorMessage()};
    // Taken before the database is opened, so a refused second start never opens the store.
    Result<std::unique_ptr<InstanceLock>> lock = InstanceLock::Take(options.DataDir());
    if (!lock) return Error{lock.ErrorMessage()};
    Result<std::unique_ptr<SqlitePreferencesStore>> store =
        SqlitePreferencesStore::Open(options.DatabaseFile());
    if (!store) return Error{store.ErrorMessage()};

    // The constructor is private, out of reach of std::make_unique.
    std::unique_ptr<DesktopServices> services(new DesktopServices());
    services->lock_ = std::move(lock).Value();
    // Moving a unique_ptr leaves the object where it is, so these pointers stay valid after
    // ownership passes to parts below.
    services->store_ = store->get();
    services->resources_ = resources.get();
    RuntimeServices::Parts parts;
    if (auto analytics = SqliteAnalytics::Open(options.DatabaseFile()))
        parts.analytics = std::move(analytics).Value();
    else
        Log(analytics.ErrorMessage());
    // Without learners (a tool, a start that cannot keep them apart) the lessons go with the device's store.
    parts.history = std::make_unique<SqlitePracticeHistory>(**store);
    // Has to follow the history's construction, which dereferences the store pointer that this
    // move empties.
    parts.preferences = std::move(store).Value();
    parts.learnerStores = std::make_unique<SqliteLearnerStores>(options.DataDir());
    parts.files =
        std::make_unique<FolderFileExchange>(options.DataDir(), FolderFileExchange::UserDownloads());
    parts.resources = std::move(resources);
    parts.clock = std::make_unique<LocalWallClock>();
    parts.random = std::make_unique<SeededRandomSource>(std::random_device{}());
    parts.cipher = std::make_unique<OpenSslStringCipher>(settings->cipherSalt);
    parts.webRequest = std::make_unique<CurlWebRequest>();
    services->services_ = std::make_unique<RuntimeServices>(std::move(parts));
    return services;
}

// The body runs before the members are destroyed, so the store is still alive for the flush. A
// null store_ means that Start had not filled the object yet.
DesktopServices::~DesktopServices() {
    if (store_) store_->Flush();
}

}  // namespace Orvane
