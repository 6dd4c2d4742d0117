#pragma once

#include "platform/core/Result.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/services/Services.h"

#include <memory>

namespace Orvane {

class CurlWebRequest;
class FileResourceReader;
class LocalWallClock;
class OpenSslStringCipher;
class SeededRandomSource;
class SqliteAnalytics;
class SqlitePreferencesStore;

// The platform services of a desktop runtime (native or headless): the SQLite
// store in the data folder, the packaged files, the local clock, a randomly
// seeded generator, the OpenSSL cipher, libcurl web requests and the event log
// in the same database. Start installs them into Services (the audio slot keeps
// what was there); the destructor puts the previous set back. An event log that
// cannot be opened is logged and left out: analytics never stops the app.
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

    std::unique_ptr<SqlitePreferencesStore> store_;
    std::unique_ptr<FileResourceReader> resources_;
    std::unique_ptr<LocalWallClock> clock_;
    std::unique_ptr<SeededRandomSource> random_;
    std::unique_ptr<OpenSslStringCipher> cipher_;
    std::unique_ptr<SqliteAnalytics> analytics_;
    std::unique_ptr<CurlWebRequest> web_;
    Services::Set previous_;
};

}  // namespace Orvane
