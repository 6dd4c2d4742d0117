#include "platform/web/WebServices.h"

#include "platform/core/SeededRandomSource.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"
#include "platform/web/WebAnalytics.h"
#include "platform/web/WebFetchRequest.h"
#include "platform/web/WebPreferencesStore.h"
#include "platform/web/WebStringCipher.h"
#include "platform/web/WebWallClock.h"

#include <random>

namespace Orvane {

Result<std::unique_ptr<WebServices>> WebServices::Start() {
    auto resources = std::make_unique<FileResourceReader>("/");
    Result<CipherSettings> settings = CipherSettings::Load(*resources);
    if (!settings) return Error{settings.ErrorMessage()};

    std::unique_ptr<WebServices> services(new WebServices());
    services->store_ = std::make_unique<WebPreferencesStore>();
    services->resources_ = std::move(resources);
    services->clock_ = std::make_unique<WebWallClock>();
    services->random_ = std::make_unique<SeededRandomSource>(std::random_device{}());
    services->cipher_ = std::make_unique<WebStringCipher>(settings->cipherSalt);
    services->web_ = std::make_unique<WebFetchRequest>();
    services->analytics_ = std::make_unique<WebAnalytics>();

    Services::Set set = Services::Current();
    set.preferences = services->store_.get();
    set.resources = services->resources_.get();
    set.clock = services->clock_.get();
    set.random = services->random_.get();
    set.cipher = services->cipher_.get();
    set.webRequest = services->web_.get();
    set.analytics = services->analytics_.get();
    services->previous_ = Services::Install(set);
    return services;
}

WebServices::~WebServices() { Services::Install(previous_); }

}  // namespace Orvane
