#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Image.h"
#include "shell/Sound.h"

#include <array>
#include <string>

namespace Orvane {

// The praise pop-up made for every checked answer: a word picture with its
// voice, milder for the first few right answers in a row and stronger from the
// fourth on, or one of two consolations after a wrong answer. It removes
// itself once its animation is back at rest.
class Compliment final : public Cloneable<Compliment> {
public:
    enum class RightType {
        Good = 0,
        Ok = 1,
        Great = 2,
        Excellent = 3,
        Amazing = 4,
        Outstanding = 5,
        Unbelievable = 6
    };
    enum class WrongType { Wrong = 0, OhNo = 1 };
    static constexpr int RIGHT_TYPES = 7;
    static constexpr int WRONG_TYPES = 2;
    // Right answers in a row that still get mild praise.
    static constexpr int MILD_RUN = 3;
    static constexpr const char* IDLE = "Idle";

    Ref<Animator> anim;
    Ref<Image> sRenderer;
    std::array<std::string, RIGHT_TYPES> rightSprites;
    std::array<std::string, WRONG_TYPES> wrongSprites;
    std::array<Sound::Others, RIGHT_TYPES> rightSounds{};
    // The right praise said by the platform's voice in place of its recorded
    // word (which is English); empty: the recording plays.
    std::array<std::string, RIGHT_TYPES> spokenWords;

    void ShowRandom(bool isRight, int sequentCorrect);
    void ShowRight(RightType type);
    void ShowWrong(WrongType type);
    void Show(bool isRight, const std::string& sprite);

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;

private:
    static void PlaySound(Sound::Others type);

    bool shown_ = false;
};

}  // namespace Orvane
