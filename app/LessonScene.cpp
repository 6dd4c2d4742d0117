/*
 * Builds a lesson scene that only announces the lesson: a card with a check badge, two texts and a
 * button, plus a back button in the top left corner. Both buttons lead to the home scene through
 * the same ButtonPlay settings. The tree grows inside a SceneFrame and joins the stage with
 * AttachTo at the end.
 */
#include "app/LessonScene.h"

#include "app/AppScenes.h"
#include "app/SceneFrame.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/Image.h"
#include "shell/ButtonPlay.h"

namespace Orvane {
namespace {

// The target is a scene number, so SceneIndex and the order in which scenes are registered have to
// agree.
void GoHomeOnClick(Node& face) {
    ButtonPlay& button = face.AddComponent<ButtonPlay>();
    button.gotoIndex = static_cast<int>(SceneIndex::Home);
    button.useScreenFader = true;
}

}  // namespace

void LessonScene::Build(Node& sceneRoot, const ShellTemplates& templates) {
    SceneFrame frame("Lesson", templates, Music::Type::MainMusic);
    Node& canvas = frame.Canvas();

    Node& back = Widgets::IconButton(canvas, "BackButton", "back", Theme::PRIMARY);
    Node& corner = *back.Parent();
    corner.anchorMin = corner.anchorMax = corner.pivot = {0.0f, 1.0f};
    corner.anchoredPosition = {Theme::MARGIN, -Theme::MARGIN};
    GoHomeOnClick(back);

    Node& card = frame.Card(680.0f, 400.0f);
    Node& badgeNode = card.CreateChild("Check");
    badgeNode.anchoredPosition = {0.0f, 100.0f};
    badgeNode.sizeDelta = {96.0f, 96.0f};
    Image& badge = badgeNode.AddComponent<Image>();
    badge.color = Theme::SUCCESS;
    // Half of 96, so the square becomes a circle. The mark inside is 96 - 24 = 72 wide, 12 clear
    // of the badge's edge on each side.
    badge.cornerRadius = 48.0f;
    badge.raycastTarget = false;
    Node& mark = Widgets::Stretch(badgeNode.CreateChild("Mark"));
    mark.sizeDelta = {-24.0f, -24.0f};
    mark.AddComponent<Image>().picture = "check";

    Widgets::Label(card, "Title", "Lesson", Theme::HEADING_SIZE, Theme::INK, true).anchoredPosition = {0.0f, 10.0f};
    Widgets::Label(card, "Subtitle", "Your first sum is on its way!", Theme::BODY_SIZE, Theme::INK_SOFT)
        .anchoredPosition = {0.0f, -45.0f};
    Node& home = Widgets::PillButton(card, "HomeButton", "Back home", Theme::PRIMARY, Theme::ON_PRIMARY);
    home.Parent()->anchoredPosition = {0.0f, -130.0f};
    GoHomeOnClick(home);
    frame.AttachTo(sceneRoot);
}

}  // namespace Orvane
