#include "app/AppStartup.h"

#include "app/dialogs/RewardClipTemplate.h"
#include "course/Utils.h"
#include "recognition/OwnPatterns.h"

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

Services::Set WithVideos(RewardedVideoService& videos) {
    Services::Set set = Services::Current();
    if (!set.rewardedVideos) set.rewardedVideos = &videos;
    return set;
}

}  // namespace

AppStartup::AppStartup(AudioDevice& audio, UrlOpener& urls, SceneIndex first)
    : runtimeServices_(WithRuntime(audio, urls)),
      clipTemplate_(RewardClipTemplate::Build()),
      clipVideos_(stage_, *clipTemplate_),
      videoService_(WithVideos(clipVideos_)) {
    // A new start reads the learner's own patterns from the store afresh.
    OwnPatterns::Reload();
    RegisterScenes(stage_);
    stage_.LoadScene(SceneNumber(first));
}

std::optional<SceneIndex> AppStartup::OpenLesson(std::string_view lesson) {
    const auto colon = lesson.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::string_view digits = lesson.substr(colon + 1);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0) return std::nullopt;
    const std::string topicId(lesson.substr(0, colon));
    Utils::SetCurrentTopic(topicId);
    Utils::SetCurrentLessonInTopic(topicId, index);
    return SceneIndex::Lesson;
}

}  // namespace Orvane
