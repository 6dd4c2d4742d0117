/*
 * Shows a praise or consolation picture with its sound and then removes its own node. ShowRandom
 * picks the variant, Show starts the animation, and the handler set in Awake ends the pop-up.
 */
#include "lesson/Compliment.h"

#include "platform/core/RandomSource.h"
#include "platform/scene/CloneMap.h"
#include "platform/services/Services.h"
#include "shell/ReadAloud.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void Compliment::Awake() {
    if (!anim) anim = GetComponent<Animator>();
    // Back at rest after showing: the pop-up has done its work.
    if (anim)
        anim->onAnimationEnd = [this](const std::string&) {
            // `shown_` keeps an animation that ends at rest before the first Show from destroying
            // the pop-up.
            if (shown_ && anim->IsInState(IDLE)) Destroy(GetNode());
        };
}

// A run of 3 draws from 0 to 2, a run of 4 from 3 to 6. Range has to exclude its upper bound, as
// the results index the arrays.
void Compliment::ShowRandom(bool isRight, int sequentCorrect) {
    RandomSource& random = Services::Random();
    if (!isRight)
        ShowWrong(static_cast<WrongType>(random.Range(0, WRONG_TYPES)));
    else if (sequentCorrect <= MILD_RUN)
        ShowRight(static_cast<RightType>(random.Range(0, MILD_RUN)));
    else
        ShowRight(static_cast<RightType>(random.Range(MILD_RUN, RIGHT_TYPES)));
}

void Compliment::ShowRight(RightType type) {
    const auto index = static_cast<size_t>(type);
    Show(true, rightSprites[index]);
    // The recording also plays when the voice declines.
    if (spokenWords[index].empty() || !ReadAloud::SayInPlaceOfSound(spokenWords[index]))
        PlaySound(rightSounds[index]);
}

void Compliment::ShowWrong(WrongType type) {
    Show(false, wrongSprites[static_cast<size_t>(type)]);
    PlaySound(Sound::Others::Wrong);
}

// Ignored unless the animator is at rest; the callers play their sound either way.
void Compliment::Show(bool, const std::string& sprite) {
    if (!anim || !anim->IsInState(IDLE)) return;
    if (sRenderer) sRenderer->picture = sprite;
    anim->SetTrigger("show");
    shown_ = true;
}

void Compliment::PlaySound(Sound::Others type) {
    if (Sound* sound = Sound::instance.Get()) sound->Play(type, 1.0f);
}

void Compliment::RemapReferences(const CloneMap& map) {
    map.Remap(anim);
    map.Remap(sRenderer);
}

void Compliment::Describe(nlohmann::json& state) const {
    state["picture"] = sRenderer ? sRenderer->picture : "";
    state["showing"] = shown_;
}

}  // namespace Orvane
