#pragma once

#include "platform/core/Result.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/services/RuntimeServices.h"

#include <memory>

namespace Orvane {

class FileResourceReader;
class InstanceLock;
class SqlitePreferencesStore;

// The platform services of a desktop runtime (native or headless): the SQLite
// store in the data folder and a database file there for each learner
// (SqliteLearnerStores), files exchanged through the data and Downloads
// folders, the packaged files, the local clock, a randomly
// seeded generator, the OpenSSL cipher, libcurl web requests and the event log
// in the same database. Start installs them into Services (the audio slot keeps
// what was there); the destructor puts the previous set back. An event log that
// cannot be opened is logged and left out: analytics never stops the app.
// A second start on a data folder that a running app holds is refused.
class DesktopServices {
public:
    static Result<std::unique_ptr<DesktopServices>> Start(const DesktopOptions& options);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    SqlitePreferencesStore& Store() { return *store_; }
    FileResourceReader& Resources() { return *resources_; }

private:
    DesktopServices() = default;

    std::unique_ptr<InstanceLock> lock_;  // declared first: let go after the store closes
    std::unique_ptr<RuntimeServices> services_;
    SqlitePreferencesStore* store_ = nullptr;  // the services' own
    FileResourceReader* resources_ = nullptr;
};

}  // namespace Orvane
