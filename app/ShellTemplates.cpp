/*
 * Builds two detached node trees that serve scenes as templates: the game master, with the sound
 * and music players, the AdController and the screen fader, and the notice. The constructor builds
 * both at once. The fader and the notice follow one pattern: an Animator holds named states, and a
 * component on the same node gets references to that Animator and to the parts on show.
 */
#include "app/ShellTemplates.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/scene/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/AdController.h"
#include "shell/GameMaster.h"
#include "shell/Music.h"
#include "shell/ScreenFader.h"
#include "shell/Sound.h"
#include "shell/Toast.h"

namespace Orvane {
namespace {

void AddPlayers(Node& root) {
    Sound& sound = root.AddComponent<Sound>();
    sound.buttonClips = {"button_click"};
    sound.otherClips = {"complete", "wrong",       "good",         "ok",     "amazing", "excellent",
                        "great",    "outstanding", "unbelievable", "failed", "time_up"};
    Music& music = root.AddComponent<Music>();
    music.musicClips = {"", "music_home", "music_lesson"};
}

// The cover darkens in a little quicker than DURATION so the screen is fully
// covered ("ScreenFader_Out") by the time the next scene has loaded.
void AddFader(Node& canvas) {
    Node& node = Widgets::Stretch(canvas.CreateChild("ScreenFader"));
    Node& cover = Widgets::Stretch(node.CreateChild("Cover"));
    cover.opacity = 0.0f;
    cover.SetActive(false);
    cover.AddComponent<Image>().color = Theme::FADER;
    Node& loading = Widgets::Label(cover, "LoadingLabel", "", Theme::HEADING_SIZE, Theme::ON_PRIMARY, true);
    loading.SetActive(false);

    Animator& animator = node.AddComponent<Animator>();
    animator.AddState("Idle", {});
    // The last argument names the state that follows. Were DURATION 0.5, the cover would be opaque
    // after 0.4 and then stay so in ScreenFader_Out, whose clip of no length holds the opacity at
    // 1.
    animator.AddState(
        "ScreenFader_FadeOut",
        AnimatorClip().Opacity(0.0f, 1.0f, ScreenFader::DURATION * 0.8f, Ease::OutSine, "Cover"),
        "ScreenFader_Out");
    animator.AddState("ScreenFader_Out", AnimatorClip().Opacity(1.0f, 1.0f, 0.0f, Ease::Linear, "Cover"));
    // Clears over the full DURATION, then returns to the empty Idle state. Like the other fader
    // clips it finds its node by the name "Cover", so the name given to CreateChild has to match.
    animator.AddState("ScreenFader_FadeIn",
                      AnimatorClip().Opacity(1.0f, 0.0f, ScreenFader::DURATION, Ease::InSine, "Cover"),
                      "Idle");
    animator.AddTrigger("fade_out", "", "ScreenFader_FadeOut");
    animator.AddTrigger("fade_in", "", "ScreenFader_FadeIn");

    ScreenFader& fader = node.AddComponent<ScreenFader>();
    fader.animator = animator;
    fader.cover = cover;
    fader.loading = loading;
}

}  // namespace

ShellTemplates::ShellTemplates() : gameMaster_(BuildGameMaster()), toast_(BuildToast()) {}

std::unique_ptr<Node> ShellTemplates::BuildGameMaster() {
    auto root = std::make_unique<Node>("GameMaster");
    root->AddComponent<GameMaster>();
    AddPlayers(*root);
    root->AddComponent<AdController>();
    // The fader gets a canvas under this root, so it does not depend on the canvas of the scene
    // being left.
    AddFader(Widgets::ScreenCanvas(*root, "Canvas"));
    return root;
}

// Bottom centre; slides up and fades in while "show" is on.
std::unique_ptr<Node> ShellTemplates::BuildToast() {
    // The notice rests 140 above the bottom edge and enters from 100, so it rises by 40.
    const Vector2 shown{0.0f, 140.0f};
    const Vector2 below{0.0f, 100.0f};
    auto root = std::make_unique<Node>("Toast");
    root->anchorMin = root->anchorMax = {0.5f, 0.0f};
    root->anchoredPosition = shown;
    root->sizeDelta = {1000.0f, 64.0f};

    Node& background = root->CreateChild("Background");
    background.sizeDelta = {300.0f, 64.0f};
    Image& image = background.AddComponent<Image>();
    image.color = Theme::TOAST;
    image.cornerRadius = 20.0f;
    Node& textNode = Widgets::Label(*root, "Text", "", Theme::BODY_SIZE, Theme::ON_PRIMARY, true);
    textNode.sizeDelta = {1000.0f, 64.0f};
    // Only the two children start inactive: the root, which carries the Animator and the Toast,
    // stays active.
    background.SetActive(false);
    textNode.SetActive(false);

    Animator& animator = root->AddComponent<Animator>();
    animator.AddState("Hidden", {});
    // Fade and slide run together for 0.25. OutBack goes a little past the end point and settles
    // back. Hide only fades, since the next Show starts from below again.
    animator.AddState("Show", AnimatorClip()
                                  .Opacity(0.0f, 1.0f, 0.25f, Ease::OutSine)
                                  .Position(below, shown, 0.25f, Ease::OutBack));
    animator.AddState("Hide", AnimatorClip().Opacity(1.0f, 0.0f, 0.3f, Ease::InSine));
    animator.AddBoolTransition("show", true, "", "Show");
    animator.AddBoolTransition("show", false, "", "Hide");

    Toast& toast = root->AddComponent<Toast>();
    toast.background = image;
    toast.text = *textNode.GetComponent<Text>();
    toast.animator = animator;
    return root;
}

}  // namespace Orvane
