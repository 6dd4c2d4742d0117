/*
 * Builds the page's full set of platform services and returns it under one owner. Start loads the
 * cipher settings through the resource reader first, so a failed load returns its error before the
 * other services exist. It then fills one Parts value and hands it to RuntimeServices, which the
 * returned object keeps.
 */
#include "platform/web/WebServices.h"

#include "platform/core/SeededRandomSource.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/PrefixedLearnerStores.h"
#include "platform/web/WebAnalytics.h"
#include "platform/web/WebFetchRequest.h"
#include "platform/web/WebFileExchange.h"
#include "platform/web/WebPreferencesStore.h"
#include "platform/web/WebResourceReader.h"
#include "platform/web/WebSpeech.h"
#include "platform/web/WebStringCipher.h"
#include "platform/web/WebWallClock.h"

#include <random>

namespace Orvane {

std::unique_ptr<LearnerStores> WebServices::LearnerStoresOn(PreferencesStore& store) {
    // The event log and the values moved aside are the page's own keys beside the learners'.
    return std::make_unique<PrefixedLearnerStores>(store, [](std::string_view key) {
        // The event log is matched by its whole key, the values moved aside by their prefix, since
        // the rest of their name varies.
        return key == WebAnalytics::STORE_KEY || key.starts_with(WebPreferencesStore::DAMAGED_PREFIX);
    });
}

Result<std::unique_ptr<WebServices>> WebServices::Start() {
    auto resources = std::make_unique<WebResourceReader>();
    Result<CipherSettings> settings = CipherSettings::Load(*resources);
    if (!settings) return Error{settings.ErrorMessage()};

    // The constructor is private, so make_unique could not reach it.
    std::unique_ptr<WebServices> services(new WebServices());
    RuntimeServices::Parts parts;
    // The event log first: it takes in the logs of earlier versions, which the store would move aside.
    parts.analytics = std::make_unique<WebAnalytics>();
    parts.preferences = std::make_unique<WebPreferencesStore>();
    // Needs the preferences made just above; the reference is to the store on the heap, which
    // stays put when parts is moved.
    parts.learnerStores = LearnerStoresOn(*parts.preferences);
    parts.files = std::make_unique<WebFileExchange>();
    parts.resources = std::move(resources);
    parts.clock = std::make_unique<WebWallClock>();
    parts.random = std::make_unique<SeededRandomSource>(std::random_device{}());
    parts.cipher = std::make_unique<WebStringCipher>(settings->cipherSalt);
    parts.webRequest = std::make_unique<WebFetchRequest>();
    parts.speech = std::make_unique<WebSpeech>();
    services->services_ = std::make_unique<RuntimeServices>(std::move(parts));
    return services;
}

}  // namespace Orvane
