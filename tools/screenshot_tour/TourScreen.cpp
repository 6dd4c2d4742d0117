/*
 * Plays one tour shot on a headless runtime and hands back the running screen, ready for its
 * picture. Show builds the services first, then sets the preference and the device language, and
 * only then starts the app, which reads them as it comes up. A separate helper picks the catalogue
 * with the most translated characters.
 */
#include "TourScreen.h"

#include "course/CPlayerPrefs.h"
#include "platform/core/MoCatalogue.h"
#include "platform/services/Translation.h"
#include "screens/TeachOfferDialog.h"

namespace Orvane {
namespace {

// 2026-12-23 09:00 local: a fixed day, so dated screens look the same on every run.
constexpr double TOUR_TIME = 1'798'016'400.0;

}  // namespace

// services_ holds pointers to the members before it, so they must stay declared ahead of it; app_
// comes last and is therefore destroyed first, while the services still exist.
TourScreen::TourScreen(const Screen& screen, const std::filesystem::path& resources,
                       const CipherSettings& settings)
    : reader_(resources),
      clock_(TOUR_TIME),
      cipher_(settings.cipherSalt),
      runtime_({screen.size, screen.pixelRatio, resources}),
      services_({.preferences = &store_,
                 .resources = &reader_,
                 .clock = &clock_,
                 .random = &random_,
                 .cipher = &cipher_,
                 .learnerStores = &learnerStores_}) {}

Result<std::unique_ptr<TourScreen>> TourScreen::Show(const TourShot& shot, const Screen& screen,
                                                     const std::filesystem::path& resources,
                                                     const std::string& language) {
    FileResourceReader reader(resources);
    Result<CipherSettings> settings = CipherSettings::Load(reader);
    if (!settings) return Error{settings.ErrorMessage()};
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<TourScreen> shown(new TourScreen(screen, resources, *settings));
    // Past the first start's teaching offer, as a learner who answered "Later": it has shots of its own.
    CPlayerPrefs::SetBool(TeachOfferDialog::OFFERED_AT_START_KEY, true);
    // The app takes the device's language when it starts, as on a child's tablet.
    Translation::deviceLanguages = language.empty() ? std::vector<std::string>{} : std::vector{language};
    shown->app_ = std::make_unique<AppStartup>(shown->runtime_.Audio(), shown->runtime_.Urls(),
                                               static_cast<SceneIndex>(shot.sceneIndex));
    shown->runtime_.Attach(shown->GetStage());
    shown->runtime_.RunFrame();  // builds the scene
    // Runs after the first frame so that stage.Find has nodes to find; a shot with an empty
    // prepare, such as "home", just settles.
    if (shot.prepare) shot.prepare(shown->GetStage());
    shown->runtime_.RunSeconds(shot.settleSeconds);
    if (shot.then) {
        shot.then(shown->GetStage());
        shown->runtime_.RunSeconds(shot.thenSeconds);
    }
    return shown;
}

// Only a strictly larger count replaces the best: with 900, 1200 and 1200 characters the second
// file wins. Catalogues that fail to parse are skipped, and an unreadable folder gives an empty
// string, which Show takes as no device language.
std::string TourScreen::LongestLanguage(const std::filesystem::path& resources) {
    const FileResourceReader reader(resources);
    std::string longest;
    std::size_t most = 0;
    if (Result<std::vector<ResourceText>> catalogues = reader.ReadFolder("locale"))
        for (const ResourceText& file : *catalogues)
            if (Result<MoCatalogue> catalogue = MoCatalogue::Parse(file.text);
                catalogue && catalogue->TranslatedCharacters() > most) {
                most = catalogue->TranslatedCharacters();
                longest = file.name;
            }
    return longest;
}

}  // namespace Orvane
