#include "app/home/HomeScene.h"

#include "app/SceneFrame.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/home/CornerLayout.h"
#include "app/home/HeaderLayout.h"
#include "app/home/HomeHeader.h"
#include "app/home/HomeRewards.h"
#include "app/home/HomeTemplates.h"
#include "app/home/LessonList.h"
#include "platform/scene/CanvasScaler.h"
#include "platform/widgets/ColumnFlowLayout.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollAnchor.h"
#include "platform/widgets/ScrollView.h"
#include "screens/CanvasScalerExtension.h"
#include "screens/HomeController.h"
#include "shell/ButtonMusicToggle.h"
#include "shell/ButtonOpenDialog.h"
#include "shell/ButtonSoundToggle.h"
#include "shell/FirstSceneController.h"
#include "shell/TButton.h"

#include <memory>

namespace Orvane {
namespace {

template <class Toggle>
void AddToggle(Node& bar, std::string name, std::string on, std::string off) {
    Node& face = Widgets::IconButton(bar, std::move(name), on, Theme::PRIMARY);
    Toggle& toggle = face.AddComponent<Toggle>();
    toggle.on = std::move(on);
    toggle.off = std::move(off);
    toggle.icon = *face.Find("Icon")->GetComponent<Image>();
}

Node& AddSettingsBar(Node& canvas, HomeController& controller) {
    Node& bar = canvas.CreateChild("SettingsBar");
    bar.anchorMin = bar.anchorMax = bar.pivot = {1.0f, 1.0f};
    bar.anchoredPosition = {-Theme::MARGIN, -Theme::MARGIN};
    bar.sizeDelta = {0.0f, Theme::ICON_BUTTON};
    // As wide as its buttons, whichever there are: the header's layout reads this width.
    HorizontalLayoutGroup& layout = bar.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = Theme::SPACING * 1.5f;
    layout.childAlignment = TextAnchor::MiddleRight;
    layout.fitContent = true;
    AddToggle<ButtonSoundToggle>(bar, "SoundToggle", "sound_on", "sound_off");
    AddToggle<ButtonMusicToggle>(bar, "MusicToggle", "music_on", "music_off");
    controller.settingsButton =
        *Widgets::IconButton(bar, "SettingsButton", "settings", Theme::PRIMARY).GetComponent<Button>();
    Node& tasks = Widgets::IconButton(bar, "TasksButton", "task_star", Theme::PRIMARY);
    tasks.AddComponent<ButtonOpenDialog>().dialogType = DialogType::Achievements;
    Node& shop = Widgets::IconButton(bar, "ShopButton", "pet/hat_0", Theme::SURFACE);
    shop.AddComponent<ButtonOpenDialog>().dialogType = DialogType::PetShop;
    layout.Arrange();
    return bar;
}

// The map: a vertical scroll view under the header, holding a centred column
// that grows into more where the screen is wide (a tablet held sideways): the
// group blocks of a class then sit side by side under its title.
Node& AddMap(Node& canvas, HomeController& controller) {
    Node& view = Widgets::Stretch(canvas.CreateChild("MapView"));
    ScrollView& scroll = Widgets::ColumnScroll(view, "Map", HomeTemplates::COLUMN_WIDTH);
    Node& content = *scroll.content;
    ColumnFlowLayout& column = *content.GetComponent<ColumnFlowLayout>();
    // Where the screen holds several columns, they keep left of the lane of the gift and video buttons
    // and the pet (the corner layout puts them on a strip below the map where one column leaves no lane).
    column.padding = {Theme::MARGIN, HomeRewards::GIFT_BUTTON + Theme::MARGIN + Theme::SPACING,
                      Theme::SPACING, Theme::MARGIN};
    static_assert(HomeTemplates::COLUMN_WIDTH + 2.0f * Theme::SPACING <= Theme::MIN_CANVAS_WIDTH,
                  "a single column keeps a margin either side on the narrowest canvas");
    // A turned screen reflows the columns; the learner stays where they were on the map.
    view.AddComponent<ScrollAnchor>().scrollView = scroll;
    // Off until the map is built (the controller turns it on).
    scroll.SetEnabled(false);
    controller.content = content;
    controller.scrollView = scroll;
    HomeRewards::AddRankCard(content, controller);
    return view;
}

// The band along the bottom that holds the buttons and the pet where the map leaves them no lane.
Node& AddCornerStrip(Node& canvas) {
    Node& strip = canvas.CreateChild("CornerStrip");
    strip.anchorMin = {0.0f, 0.0f};
    strip.anchorMax = {1.0f, 0.0f};
    strip.pivot = {0.5f, 0.0f};
    strip.sizeDelta = {0.0f, CornerLayout::StripHeight()};
    Image& band = strip.AddComponent<Image>();
    band.color = Theme::BACKGROUND_ALT;
    band.raycastTarget = true;  // the map scrolls under it, not through it
    return strip;
}

}  // namespace

void HomeScene::Build(Node& sceneRoot, const ShellTemplates& templates, const HomeTemplates& home) {
    auto made = std::make_unique<HomeController>();
    HomeController& controller = *made;
    SceneFrame frame("Home", templates, Music::Type::HomeMusic, std::move(made));
    frame.Root().AddComponent<FirstSceneController>();
    controller.classTemplate = home.ClassTemplate();
    controller.groupTemplate = home.GroupTemplate();
    controller.rowTemplate = home.RowTemplate();
    controller.topicTemplate = home.TopicTemplate();
    controller.lessonTemplate = home.LessonTemplate();
    controller.unlimitHeart = "heart_unlimited";

    Node& canvas = frame.Canvas();
    home.Boxes().AddLinePooler(canvas);  // the teaching screen's boxes draw with it
    // Tall phones get larger units than the tablet's blend, so every target stays finger-sized.
    CanvasScalerExtension& extension = canvas.AddComponent<CanvasScalerExtension>();
    extension.curve = {{1.0f, 0.5f}, {2.2f, 0.66f}};
    extension.scaler = *canvas.GetComponent<CanvasScaler>();

    Node& map = AddMap(canvas, controller);
    HeaderLayout& header = HomeHeader::Add(canvas, controller, map);
    header.buttons = AddSettingsBar(canvas, controller);
    CornerLayout& corner = canvas.AddComponent<CornerLayout>();
    corner.column = *map.Find("Map")->GetComponent<ColumnFlowLayout>();
    corner.strip = AddCornerStrip(canvas);
    corner.gift = HomeRewards::AddGiftButton(canvas, controller);
    corner.video = HomeRewards::AddVideoButton(canvas);
    corner.pet = HomeRewards::AddPet(canvas);
    header.strip = corner.strip;
    LessonList::Add(canvas, controller);
    frame.AttachTo(sceneRoot);
}

}  // namespace Orvane
