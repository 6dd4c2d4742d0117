#include "app/lesson/LessonTemplates.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "lesson/Compliment.h"
#include "lesson/PraiseWords.h"
#include "platform/scene/Animator.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Image.h"

namespace Orvane {
namespace {

constexpr float DOT_SIZE = 28.0f;
constexpr Vector2 PRAISE_SIZE{480.0f, 190.0f};

std::unique_ptr<Node> BuildDot() {
    auto node = std::make_unique<Node>("Dot");
    node->sizeDelta = {DOT_SIZE, DOT_SIZE};
    Image& image = node->AddComponent<Image>();
    image.picture = "dot_todo";
    image.raycastTarget = false;
    return node;
}

// Pops in with a soft overshoot, holds, fades out and goes back to rest.
Animator& AddPraiseAnimation(Node& node) {
    Animator& animator = node.AddComponent<Animator>();
    animator.AddState(Compliment::IDLE, {});
    AnimatorClip show;
    show.Scale({0.6f, 0.6f}, {1.0f, 1.0f}, 0.3f, Ease::OutBack)
        .Opacity(1.0f, 0.0f, 0.3f, Ease::InSine, {}, 1.0f);
    animator.AddState("Show", show, Compliment::IDLE);
    animator.AddTrigger("show", Compliment::IDLE, "Show");
    return animator;
}

std::unique_ptr<Node> BuildCompliment() {
    auto node = std::make_unique<Node>("Compliment");
    node->sizeDelta = PRAISE_SIZE;
    node->opacity = 0.0f;  // nothing shows until a picture is chosen
    Node& picture = Widgets::Stretch(node->CreateChild("Picture"));
    Image& image = picture.AddComponent<Image>();
    image.raycastTarget = false;

    Compliment& compliment = node->AddComponent<Compliment>();
    compliment.anim = AddPraiseAnimation(*node);
    compliment.sRenderer = image;
    // The words drawn in the language shown (tools/praise_pictures writes a folder per catalogue),
    // and outside the source language said by the platform's voice in place of the recorded ones.
    const bool translated = Translation::Language() != Translation::SOURCE_LANGUAGE;
    const std::string folder = translated ? Translation::Language() + "/" : "";
    for (std::size_t i = 0; i < RIGHT_PRAISE.size(); ++i) {
        compliment.rightSprites[i] = folder + RIGHT_PRAISE[i].picture;
        if (translated) compliment.spokenWords[i] = Tr(RIGHT_PRAISE[i].text);
    }
    for (std::size_t i = 0; i < WRONG_PRAISE.size(); ++i)
        compliment.wrongSprites[i] = folder + WRONG_PRAISE[i].picture;
    using Others = Sound::Others;
    compliment.rightSounds = {Others::Good,    Others::Ok,          Others::Great,       Others::Excellent,
                              Others::Amazing, Others::Outstanding, Others::Unbelievable};
    return node;
}

}  // namespace

LessonTemplates::LessonTemplates() : dot_(BuildDot()), compliment_(BuildCompliment()) {}

}  // namespace Orvane
