/*
 * Builds the learner picker scene: a title on top and, below it, one tile for each learner on the
 * roster. Build makes the controller, hands it to the scene frame, and fills its tile list as the
 * tiles are created, so a press can be matched to a learner's id. The tiles get a size but no
 * position here; TileRows sets that while the scene runs. The finished frame is attached to the
 * scene root last.
 */
#include "app/learners/PickerScene.h"

#include "app/SceneFrame.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/learners/PortraitTemplate.h"
#include "app/learners/TileRows.h"
#include "learners/Learners.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/LearnerPortrait.h"
#include "screens/PickerController.h"

#include <memory>

namespace Orvane {
namespace {

constexpr Vector2 TILE{232.0f, 292.0f};
constexpr float PORTRAIT = 188.0f;
constexpr float TITLE_HEIGHT = 120.0f;

void AddTile(Node& rows, PickerController& controller, const Learner& learner, std::size_t place) {
    Node& tile = rows.CreateChild("Learner_" + learner.id);
    tile.sizeDelta = TILE;
    // The shadow is made before the face so that it lies under it, shifted down by SHADOW_OFFSET.
    // The button sits on the face, so the shadow takes no part in the press.
    Node& shadow = Widgets::Stretch(tile.CreateChild("Shadow"));
    shadow.anchoredPosition = {0.0f, -Theme::SHADOW_OFFSET};
    Widgets::Fill(shadow, Theme::SHADOW, Theme::PANEL_RADIUS);
    Node& face = Widgets::Stretch(tile.CreateChild("Face"));
    Image& card = Widgets::Fill(face, Theme::SURFACE, Theme::PANEL_RADIUS);
    card.raycastTarget = true;
    Button& button = face.AddComponent<Button>();
    button.targetGraphic = card;
    button.pressedColor = {0.85f, 0.85f, 0.85f, 1.0f};
    LearnerPortrait& portrait = PortraitTemplate::Build(face, "Portrait", PORTRAIT);
    // Leaves a gap of SPACING between the tile's top edge and the picture: half of 292 - 188 is
    // 52, less that gap.
    portrait.GetNode().anchoredPosition = {0.0f, (TILE.y - PORTRAIT) / 2 - Theme::SPACING};
    portrait.Show(learner.picture);
    Node& name = Widgets::Label(face, "Name", ShownName(learner, place), Theme::BODY_SIZE, Theme::INK, true);
    name.sizeDelta = {TILE.x - 2 * Theme::SPACING, Theme::BODY_SIZE * 1.5f};
    name.anchoredPosition = {0.0f, -TILE.y / 2 + Theme::SPACING + Theme::BODY_SIZE};
    name.GetComponent<Text>()->minFontSize = Theme::CAPTION_SIZE;
    controller.tiles.push_back({button, learner.id});
}

}  // namespace

void PickerScene::Build(Node& sceneRoot, const ShellTemplates& templates) {
    auto made = std::make_unique<PickerController>();
    // Taken before the pointer is moved into the frame. The move passes on ownership but leaves
    // the object where it is, so the reference still works below.
    PickerController& controller = *made;
    SceneFrame frame("Picker", templates, Music::Type::HomeMusic, std::move(made));
    Node& canvas = frame.Canvas();
    Node& title =
        Widgets::Label(canvas, "Title", Tr("Who is playing?"), Theme::HEADING_SIZE, Theme::INK, true);
    Widgets::Place(title, {0.5f, 1.0f}, {0.0f, -TITLE_HEIGHT / 2}, {600.0f, TITLE_HEIGHT});
    Node& rows = canvas.CreateChild("Tiles");
    rows.anchorMin = {0.0f, 0.0f};
    rows.anchorMax = {1.0f, 1.0f};
    // With anchors stretched over the canvas, a negative size is an inset. Together with the shift
    // down by half the title's height, it leaves MARGIN at the sides and bottom, and TITLE_HEIGHT
    // plus MARGIN at the top.
    rows.sizeDelta = {-2 * Theme::MARGIN, -TITLE_HEIGHT - 2 * Theme::MARGIN};
    rows.anchoredPosition = {0.0f, -TITLE_HEIGHT / 2};
    rows.AddComponent<TileRows>();
    const std::vector<Learner> learners = Learners::All();
    for (std::size_t place = 0; place < learners.size(); ++place)
        AddTile(rows, controller, learners[place], place);
    // Attached only when the controller's tile list is complete.
    frame.AttachTo(sceneRoot);
}

}  // namespace Orvane
