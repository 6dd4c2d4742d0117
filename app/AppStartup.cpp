#include "app/AppStartup.h"

#include "app/dialogs/RewardClipTemplate.h"
#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "recognition/OwnPatterns.h"
#include "screens/PickerController.h"
#include "screens/TeachOfferDialog.h"
#include "shell/ConfigController.h"
#include "shell/GameRating.h"
#include "shell/LanguageSetting.h"
#include "shell/Music.h"
#include "shell/ReadAloud.h"
#include "shell/Sound.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Orvane {
namespace {

Services::Set WithRuntime(AudioDevice& audio, UrlOpener& urls) {
    Services::Set set = Services::Current();
    set.audio = &audio;
    set.urlOpener = &urls;
    return set;
}

// Reads the current set after runtimeServices_ has been built, so the copy carries the audio
// device and URL opener along.
Services::Set WithVideos(RewardedVideoService& videos) {
    Services::Set set = Services::Current();
    if (!set.rewardedVideos) set.rewardedVideos = &videos;
    return set;
}

}  // namespace

Learners::SharedKeys AppStartup::DeviceKeys() {
    return {
        {std::string(Sound::ENABLED_KEY), std::string(Music::ENABLED_KEY), std::string(LanguageSetting::KEY),
         std::string(ReadAloud::ENABLED_KEY), std::string(GameRating::RATED_KEY)},
        {ConfigController::KEY_PREFIX}};
}

AppStartup::LearnersRun::LearnersRun() {
    Learners::Start(DeviceKeys());
    // The own patterns are read once per store; the store the app sees stays, the learner behind it changes.
    Learners::SetSwitchHook([] { OwnPatterns::Reload(); });
}

AppStartup::LearnersRun::~LearnersRun() { Learners::Stop(); }

AppStartup::AppStartup(AudioDevice& audio, UrlOpener& urls, SceneIndex first, Launch launch)
    : runtimeServices_(WithRuntime(audio, urls)),
      clipTemplate_(RewardClipTemplate::Build()),
      clipVideos_(stage_, *clipTemplate_),
      videoService_(WithVideos(clipVideos_)) {
    // A new start reads the learner's own patterns from the store afresh and
    // logs the damaged values it meets again.
    OwnPatterns::Reload();
    CPlayerPrefs::ForgetReportedKeys();
    LanguageSetting::Apply();
    TeachOfferDialog::offerOnFirstStart = launch == Launch::Plain && first == SceneIndex::Home;
    RegisterScenes(stage_);
    // Several children on one device: each finds their own tile first.
    const bool pick = first == SceneIndex::Home && PickerController::IsWanted();
    stage_.LoadScene(SceneNumber(pick ? SceneIndex::Picker : first));
}

std::optional<SceneIndex> AppStartup::OpenLesson(std::string_view lesson) {
    const auto colon = lesson.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::string_view digits = lesson.substr(colon + 1);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0) return std::nullopt;
    const std::string topicId(lesson.substr(0, colon));
    // Only what the lesson list could open: a stored unknown topic would be read at every later start.
    const std::vector<Topic> topics = Utils::GetAllTopic();
    const bool known =
        std::any_of(topics.begin(), topics.end(), [&](const Topic& t) { return t.id == topicId; });
    if (!known || index >= Utils::GetLessonCount(topicId)) return std::nullopt;
    Utils::SetCurrentTopic(topicId);
    Utils::SetCurrentLessonInTopic(topicId, index);
    return SceneIndex::Lesson;
}

}  // namespace Orvane
