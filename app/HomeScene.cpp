/*
 * Builds the home scene as a detached tree and hands it over whole. A SceneFrame supplies the
 * root, the canvas and the card; Build fills the card with stars, texts and a play button, then
 * hangs a settings bar in the top right corner and a rewards bar in the top left. What a button
 * does is left to the shell component put on it, whose fields are set here.
 */
#include "app/HomeScene.h"

#include "app/AppScenes.h"
#include "app/SceneFrame.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "rewards/CurrencyBallance.h"
#include "shell/ButtonOpenDialog.h"
#include "shell/ButtonMusicToggle.h"
#include "shell/ButtonOpenDialog.h"
#include "shell/ButtonPlay.h"
#include "shell/ButtonSoundToggle.h"
#include "shell/FirstSceneController.h"
#include "shell/TButton.h"

namespace Orvane {
namespace {

void AddStars(Node& card) {
    Node& row = card.CreateChild("Stars");
    row.anchoredPosition = {0.0f, 130.0f};
    row.sizeDelta = {300.0f, 80.0f};
    HorizontalLayoutGroup& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = Theme::SPACING;
    layout.childAlignment = TextAnchor::MiddleCenter;
    // The middle star is the largest and sets the row's height of 80. The stars take 64 + 80 + 64
    // = 208 of the 300, which leaves 92 for the two gaps.
    const float sizes[] = {64.0f, 80.0f, 64.0f};
    for (float size : sizes) {
        Node& star = row.CreateChild("Star");
        star.sizeDelta = {size, size};
        Image& image = star.AddComponent<Image>();
        image.picture = "star";
        image.raycastTarget = false;
    }
}

// Toggle needs the fields on, off and icon. IconButton gets a copy of the on picture before the
// string is moved into the toggle, so these steps have to keep their order. The icon is found by
// the child name "Icon" and used without a check, so that child must exist.
template <class Toggle>
void AddToggle(Node& bar, std::string name, std::string on, std::string off) {
    Node& face = Widgets::IconButton(bar, std::move(name), on, Theme::PRIMARY);
    Toggle& toggle = face.AddComponent<Toggle>();
    toggle.on = std::move(on);
    toggle.off = std::move(off);
    toggle.icon = *face.Find("Icon")->GetComponent<Image>();
}

void AddSettingsBar(Node& canvas) {
    Node& bar = canvas.CreateChild("SettingsBar");
    bar.anchorMin = bar.anchorMax = bar.pivot = {1.0f, 1.0f};
    bar.anchoredPosition = {-Theme::MARGIN, -Theme::MARGIN};
    // Three buttons have two gaps of 1.5 * SPACING between them, together the 3 * SPACING added
    // here, so the row fills the bar exactly.
    bar.sizeDelta = {Theme::ICON_BUTTON * 3 + Theme::SPACING * 3, Theme::ICON_BUTTON};
    HorizontalLayoutGroup& layout = bar.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = Theme::SPACING * 1.5f;
    layout.childAlignment = TextAnchor::MiddleRight;
    AddToggle<ButtonSoundToggle>(bar, "SoundToggle", "sound_on", "sound_off");
    AddToggle<ButtonMusicToggle>(bar, "MusicToggle", "music_on", "music_off");
    ButtonOpenDialog& settings =
        Widgets::IconButton(bar, "SettingsButton", "settings", Theme::PRIMARY).AddComponent<ButtonOpenDialog>();
    settings.dialogType = DialogType::Settings;
    settings.dialogShow = DialogShow::REPLACE_CURRENT;
}

// Top left: the ruby balance, and the button that opens the task list.
void AddRewardsBar(Node& canvas) {
    Node& bar = canvas.CreateChild("RewardsBar");
    bar.anchorMin = bar.anchorMax = bar.pivot = {0.0f, 1.0f};
    bar.anchoredPosition = {Theme::MARGIN, -Theme::MARGIN};
    bar.sizeDelta = {Theme::ICON_BUTTON * 4, Theme::ICON_BUTTON};
    HorizontalLayoutGroup& layout = bar.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = Theme::SPACING;
    layout.childAlignment = TextAnchor::MiddleLeft;

    Node& rubies = bar.CreateChild("Rubies");
    rubies.sizeDelta = {Theme::ICON_BUTTON * 2.2f, Theme::ICON_BUTTON};
    Image& pill = rubies.AddComponent<Image>();
    pill.color = Theme::SURFACE;
    // Half the height, which makes the ends of the pill half circles.
    pill.cornerRadius = Theme::ICON_BUTTON / 2;
    pill.raycastTarget = false;
    Node& ruby = rubies.CreateChild("Ruby");
    ruby.anchorMin = ruby.anchorMax = {0.0f, 0.5f};
    ruby.sizeDelta = {Theme::ICON_BUTTON * 0.6f, Theme::ICON_BUTTON * 0.6f};
    // The ruby's centre is 0.45 of a button from the left edge; being 0.6 wide, it covers 0.15 to
    // 0.75.
    ruby.anchoredPosition = {Theme::ICON_BUTTON * 0.45f, 0.0f};
    ruby.AddComponent<Image>().picture = "ruby";
    Node& balance = Widgets::Label(rubies, "RubyBalance", "", Theme::BODY_SIZE, Theme::RUBY, true, TextAlign::Right);
    balance.sizeDelta = {Theme::ICON_BUTTON * 1.2f, Theme::BODY_SIZE * 1.5f};
    balance.anchorMin = balance.anchorMax = {1.0f, 0.5f};
    // The label is 1.2 buttons wide and placed by its centre: half of that, 0.6, plus a padding of
    // 0.3 puts its right edge 0.3 inside the pill, where the right-aligned number ends.
    balance.anchoredPosition = {-Theme::ICON_BUTTON * 0.3f - Theme::ICON_BUTTON * 0.6f, 0.0f};
    balance.AddComponent<CurrencyBallance>();

    Node& tasks = Widgets::IconButton(bar, "TasksButton", "task_star", Theme::PRIMARY);
    tasks.AddComponent<ButtonOpenDialog>().dialogType = DialogType::Achievements;
}

}  // namespace

void HomeScene::Build(Node& sceneRoot, const ShellTemplates& templates) {
    SceneFrame frame("Home", templates, Music::Type::HomeMusic);
    frame.Root().AddComponent<FirstSceneController>();
    Node& card = frame.Card(680.0f, 460.0f);
    AddStars(card);
    Widgets::Label(card, "Title", "Column Sums", Theme::TITLE_SIZE, Theme::INK, true).anchoredPosition = {0.0f, 40.0f};
    Widgets::Label(card, "Subtitle", "Write each answer, one digit at a time.", Theme::BODY_SIZE, Theme::INK_SOFT)
        .anchoredPosition = {0.0f, -30.0f};
    Node& play = Widgets::PillButton(card, "PlayButton", "Start a lesson", Theme::ACCENT, Theme::INK);
    // The face is returned, but its parent is the whole button, so the parent is moved.
    play.Parent()->anchoredPosition = {0.0f, -140.0f};
    ButtonPlay& button = play.AddComponent<ButtonPlay>();
    button.gotoIndex = static_cast<int>(SceneIndex::Lesson);
    button.useScreenFader = true;
    AddSettingsBar(frame.Canvas());
    AddRewardsBar(frame.Canvas());
    // Comes last, because it adds the dialogs and the notice, which have to lie above the card and
    // both bars.
    frame.AttachTo(sceneRoot);
}

}  // namespace Orvane
