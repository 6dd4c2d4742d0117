/*
 * Builds the header band over the map: a row of counters at its left, and the HeaderLayout that
 * later sizes the band and moves that row. The crown and star labels are handed to the controller
 * to fill, while the ruby label carries its own component. The last place in the row depends on
 * the number of learners: with two or more it holds the chip, and the controller's lifeText is
 * then not set here.
 */
#include "app/home/HomeHeader.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/home/HeaderLayout.h"
#include "app/learners/PortraitTemplate.h"
#include "course/SceneIndex.h"
#include "learners/Learners.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/CurrencyBallance.h"
#include "screens/HomeController.h"
#include "screens/LearnerPortrait.h"
#include "shell/ButtonGotoScene.h"

#include <algorithm>
#include <vector>

namespace Orvane {
namespace {

constexpr float ICON = 52.0f;
constexpr float COUNTER_WIDTH = 124.0f;
constexpr float RUBY_WIDTH = 148.0f;  // room for a balance of four digits
constexpr float CHIP_NAME_SIZE = 20.0f;
constexpr float CHIP_NAME_WIDTH = 104.0f;

// A white pill with a picture and a number: returns the number's label.
Text& AddCounter(Node& bar, std::string name, std::string picture, std::string label, Color ink,
                 float width = COUNTER_WIDTH) {
    Node& pill = bar.CreateChild(name);
    pill.sizeDelta = {width, Theme::ICON_BUTTON};
    Image& face = pill.AddComponent<Image>();
    face.color = Theme::SURFACE;
    face.cornerRadius = Theme::ICON_BUTTON / 2.0f;
    face.raycastTarget = false;
    Node& icon = pill.CreateChild("Icon");
    icon.anchorMin = icon.anchorMax = {0.0f, 0.5f};
    icon.anchoredPosition = {ICON / 2.0f + 10.0f, 0.0f};
    icon.sizeDelta = {ICON, ICON};
    Image& image = icon.AddComponent<Image>();
    image.picture = std::move(picture);
    image.raycastTarget = false;
    Node& count = Widgets::Label(pill, std::move(label), "0", Theme::BODY_SIZE, ink, true, TextAlign::Center);
    count.anchorMin = count.anchorMax = {1.0f, 0.5f};
    // The label takes what the icon leaves. At the default width of 124 it is 58 wide and centred
    // 35 in from the right edge, so it ends 6 short of that edge; the rubies' 148 gives it 82.
    count.sizeDelta = {width - ICON - 14.0f, Theme::BODY_SIZE * 1.5f};
    count.anchoredPosition = {-(width - ICON - 14.0f) / 2.0f - 6.0f, 0.0f};
    return *count.GetComponent<Text>();
}

// The current learner's picture, pressed to let another child play (the picker).
void AddLearnerChip(Node& bar) {
    const std::vector<Learner> learners = Learners::All();
    const Learner current = Learners::Current();
    Node& chip = bar.CreateChild("LearnerChip");
    chip.sizeDelta = {Theme::ICON_BUTTON, Theme::ICON_BUTTON};
    Image& face = Widgets::Fill(chip, Theme::SURFACE, Theme::ICON_BUTTON / 2.0f);
    // The face has to take pointer hits, unlike the counters' pills, because the chip is a button.
    face.raycastTarget = true;
    Button& button = chip.AddComponent<Button>();
    button.targetGraphic = face;
    ButtonGotoScene& go = chip.AddComponent<ButtonGotoScene>();
    go.sceneIndex = SceneNumber(SceneIndex::Picker);
    LearnerPortrait& portrait = PortraitTemplate::Build(chip, "Portrait", Theme::ICON_BUTTON - 8.0f);
    portrait.Show(current.picture);
    // The learner's position in the list goes into the shown name. If the current learner is not
    // in the list, std::find returns the end and the position equals the list's size.
    const auto place = std::find(learners.begin(), learners.end(), current) - learners.begin();
    const std::string name = ShownName(current, static_cast<std::size_t>(place));
    portrait.GetNode().name = "Portrait_" + name;
    // The name in small print under the picture, in the header's margin below the row.
    Node& label = Widgets::Label(chip, "LearnerChipName", name, CHIP_NAME_SIZE, Theme::INK, true);
    label.anchorMin = label.anchorMax = {0.5f, 0.0f};
    label.sizeDelta = {CHIP_NAME_WIDTH, CHIP_NAME_SIZE * 1.3f};
    // The label is 26 high and its centre lies 15 below the chip's lower edge, so it runs from 2
    // to 28 below the chip.
    label.anchoredPosition = {0.0f, -CHIP_NAME_SIZE * 0.75f};
    label.GetComponent<Text>()->minFontSize = CHIP_NAME_SIZE * 0.7f;
}

}  // namespace

HeaderLayout& HomeHeader::Add(Node& canvas, HomeController& controller, Node& map) {
    Node& band = canvas.CreateChild("Header");
    // Anchored along the whole top edge with a width delta of 0, the band is as wide as the
    // canvas. Its pivot is at the top, so a second row makes it grow downwards.
    band.anchorMin = {0.0f, 1.0f};
    band.anchorMax = {1.0f, 1.0f};
    band.pivot = {0.5f, 1.0f};
    band.sizeDelta = {0.0f, HeaderLayout::ONE_ROW};
    Image& backdrop = band.AddComponent<Image>();
    backdrop.color = Theme::BACKGROUND_ALT;
    backdrop.raycastTarget = true;  // the map scrolls under it, not through it

    Node& bar = band.CreateChild("Counters");
    bar.anchorMin = bar.anchorMax = bar.pivot = {0.0f, 1.0f};
    bar.anchoredPosition = {Theme::MARGIN, -Theme::MARGIN};
    // HeaderLayout compares this width with the screen's to choose one or two rows, so a counter
    // added to the row must be added here too. The fixed parts come to 2 * 124 + 148 + 52 = 448,
    // plus three spacings.
    bar.sizeDelta = {COUNTER_WIDTH * 2 + RUBY_WIDTH + ICON + Theme::SPACING * 3, Theme::ICON_BUTTON};
    HorizontalLayoutGroup& row = bar.AddComponent<HorizontalLayoutGroup>();
    row.spacing = Theme::SPACING;
    row.childAlignment = TextAnchor::MiddleLeft;
    controller.crownText = AddCounter(bar, "Crowns", "crown", "CrownText", Theme::INK);
    controller.starText = AddCounter(bar, "Stars", "star", "StarText", Theme::INK);
    AddCounter(bar, "Rubies", "ruby", "RubyBalance", Theme::RUBY, RUBY_WIDTH)
        .GetNode()
        .AddComponent<CurrencyBallance>();

    // Hearts are unlimited: the heart shows no number, its label stays empty. Where
    // several children play, the one playing now has their picture there instead.
    if (Learners::All().size() >= 2)
        AddLearnerChip(bar);
    else
        controller.lifeText = Widgets::HeartCounter(bar, "Heart", "LifeText", "", ICON + 8.0f);

    // Until the caller sets the buttons row, TwoRows answers false and the header keeps its
    // one-row height.
    HeaderLayout& layout = band.AddComponent<HeaderLayout>();
    layout.counters = bar;
    layout.map = map;
    return layout;
}

}  // namespace Orvane
