#include "TourScreen.h"

namespace Orvane {
namespace {

// 2026-12-23 09:00 local: a fixed day, so dated screens look the same on every run.
constexpr double TOUR_TIME = 1'798'016'400.0;

}  // namespace

TourScreen::TourScreen(Vector2 size, const std::filesystem::path& resources, const CipherSettings& settings)
    : reader_(resources),
      clock_(TOUR_TIME),
      cipher_(settings.cipherSalt),
      runtime_({size, 1.0f, resources}),
      services_({.preferences = &store_, .resources = &reader_, .clock = &clock_, .random = &random_,
                 .cipher = &cipher_}) {}

Result<std::unique_ptr<TourScreen>> TourScreen::Show(const TourShot& shot, Vector2 size,
                                                     const std::filesystem::path& resources) {
    FileResourceReader reader(resources);
    Result<CipherSettings> settings = CipherSettings::Load(reader);
    if (!settings) return Error{settings.ErrorMessage()};
    std::unique_ptr<TourScreen> screen(new TourScreen(size, resources, *settings));
    screen->app_ = std::make_unique<AppStartup>(screen->runtime_.Audio(), static_cast<SceneIndex>(shot.sceneIndex));
    screen->runtime_.Attach(screen->GetStage());
    screen->runtime_.RunFrame();  // builds the scene
    if (shot.prepare) shot.prepare(screen->GetStage());
    screen->runtime_.RunSeconds(shot.settleSeconds);
    return screen;
}

}  // namespace Orvane
