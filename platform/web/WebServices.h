#pragma once

#include "platform/core/Result.h"
#include "platform/services/Services.h"

#include <memory>

namespace Orvane {

class FileResourceReader;
class SeededRandomSource;
class WebAnalytics;
class WebFetchRequest;
class WebPreferencesStore;
class WebStringCipher;
class WebWallClock;

// The platform services of the page: localStorage preferences, the preloaded
// resources (file system root "/"), the browser's clock, a randomly seeded
// generator, the noble cipher, fetch and the localStorage event log. Start
// installs them into Services (the audio and URL opener slots keep what was
// there: the runtime's); the destructor puts the previous set back.
class WebServices {
public:
    static Result<std::unique_ptr<WebServices>> Start();
    ~WebServices();
    WebServices(const WebServices&) = delete;
    WebServices& operator=(const WebServices&) = delete;

private:
    WebServices() = default;

    std::unique_ptr<WebPreferencesStore> store_;
    std::unique_ptr<FileResourceReader> resources_;
    std::unique_ptr<WebWallClock> clock_;
    std::unique_ptr<SeededRandomSource> random_;
    std::unique_ptr<WebStringCipher> cipher_;
    std::unique_ptr<WebFetchRequest> web_;
    std::unique_ptr<WebAnalytics> analytics_;
    Services::Set previous_;
};

}  // namespace Orvane
