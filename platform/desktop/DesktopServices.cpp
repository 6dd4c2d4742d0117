#include "platform/desktop/DesktopServices.h"

#include "platform/core/Log.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/desktop/CurlWebRequest.h"
#include "platform/desktop/LocalWallClock.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/desktop/SqliteAnalytics.h"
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
    Result<std::unique_ptr<SqlitePreferencesStore>> store =
        SqlitePreferencesStore::Open(options.DatabaseFile());
    if (!store) return Error{store.ErrorMessage()};

    std::unique_ptr<DesktopServices> services(new DesktopServices());
    services->store_ = std::move(store).Value();
    services->resources_ = std::move(resources);
    services->clock_ = std::make_unique<LocalWallClock>();
    services->random_ = std::make_unique<SeededRandomSource>(std::random_device{}());
    services->cipher_ = std::make_unique<OpenSslStringCipher>(settings->cipherSalt);
    services->web_ = std::make_unique<CurlWebRequest>();
    if (auto analytics = SqliteAnalytics::Open(options.DatabaseFile()))
        services->analytics_ = std::move(analytics).Value();
    else
        Log(analytics.ErrorMessage());

    Services::Set set = Services::Current();
    set.preferences = services->store_.get();
    set.resources = services->resources_.get();
    set.clock = services->clock_.get();
    set.random = services->random_.get();
    set.cipher = services->cipher_.get();
    set.analytics = services->analytics_.get();
    set.webRequest = services->web_.get();
    services->previous_ = Services::Install(set);
    return services;
}

DesktopServices::~DesktopServices() {
    if (store_) store_->Flush();
    Services::Install(previous_);
}

}  // namespace Orvane
