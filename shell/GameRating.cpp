/*
 * Opens the app's store page through the installed URL opener and keeps the rated flag in the
 * preferences. Both services are optional: without an opener the address is only logged, and
 * without a preferences store the flag reads as false and setting it does nothing.
 */
#include "shell/GameRating.h"

#include "platform/core/Log.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"
#include "platform/services/UrlOpener.h"
#include "shell/ConfigController.h"
#include "shell/StorePage.h"
#include "shell/StoreSettings.h"

namespace Orvane {

void GameRating::RateGame() {
    if (onRateGame) onRateGame();
    OpenStore();
    // Set even when no opener was installed, since OpenStore reports no result.
    SetGameRated(true);
}

// The identifier a received configuration names, else the packaged one.
void GameRating::OpenStore() {
    const std::string& configured = ConfigController::Config().androidPackageID;
    OpenStore(configured.empty() ? StoreSettings::Load().androidPackageID : configured);
}

void GameRating::OpenStore(std::string_view identifier) {
    const std::string url = StorePage::Url(StoreSettings::Load().urlTemplate, identifier);
    if (UrlOpener* opener = Services::Current().urlOpener)
        opener->Open(url);
    else
        Log("GameRating: no URL opener installed to open " + url);
}

bool GameRating::IsGameRated() {
    const PreferencesStore* store = Services::Current().preferences;
    return store && store->GetInt(RATED_KEY) == 1;
}

void GameRating::SetGameRated(bool rated) {
    if (PreferencesStore* store = Services::Current().preferences) store->SetInt(RATED_KEY, rated ? 1 : 0);
}

}  // namespace Orvane
