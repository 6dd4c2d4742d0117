/*
 * Builds the hidden lesson frame once under the given canvas: a dimming layer, a window scaled to
 * fit, and a pager that scrolls sideways through cards. The cards themselves are not made here;
 * the content node starts empty and the controller is handed the references it needs to fill, show
 * and close the list. Sizes come from HomeTemplates, so the padding and the pager's stops follow
 * the card width and spacing set there.
 */
#include "app/home/LessonList.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/home/HomeTemplates.h"
#include "platform/scene/RectMask.h"
#include "platform/services/Translation.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "screens/HomeController.h"
#include "screens/LessonButton.h"
#include "screens/SnapScrollRect.h"

namespace Orvane {

void LessonList::Add(Node& canvas, HomeController& controller) {
    Node& frame = Widgets::Stretch(canvas.CreateChild("LessonFrame"));
    Image& dim = frame.AddComponent<Image>();
    dim.color = Theme::FADER.WithAlpha(0.55f);  // also keeps taps off the map
    // The whole list hangs under this node, so the controller can show or hide it with this one
    // switch.
    frame.SetActive(false);
    controller.lessonFrame = frame;

    // Scaled down whole on a screen too low for it (a phone held sideways), as a dialog's window.
    Node& fit = Widgets::Fit(frame, {WINDOW_WIDTH, WINDOW_HEIGHT}, Theme::SPACING);
    Node& window = fit.CreateChild("LessonWindow");
    window.sizeDelta = {WINDOW_WIDTH, WINDOW_HEIGHT};
    Image& face = window.AddComponent<Image>();
    face.color = Theme::BACKGROUND;
    face.cornerRadius = Theme::PANEL_RADIUS;
    Widgets::Label(window, "Title", Tr("Lessons"), Theme::HEADING_SIZE, Theme::INK, true).anchoredPosition = {
        0.0f, WINDOW_HEIGHT / 2.0f - 56.0f};

    Node& close = Widgets::IconButton(window, "CloseLessons", "close", Theme::SURFACE);
    // IconButton returns the pressable face; its parent is the box that carries the position, so
    // the box is what gets pinned to the window's top-right corner.
    close.Parent()->anchorMin = close.Parent()->anchorMax = {1.0f, 1.0f};
    close.Parent()->anchoredPosition = {-Theme::ICON_BUTTON / 2.0f - Theme::SPACING,
                                        -Theme::ICON_BUTTON / 2.0f - Theme::SPACING};
    controller.closeLessonsButton = *close.GetComponent<Button>();

    // Cards sit side by side with padding so that each normalised point centres one.
    Node& view = window.CreateChild("LessonScrollview");
    view.tag = LessonButton::SCROLL_TAG;
    view.sizeDelta = {WINDOW_WIDTH, HomeTemplates::CARD_HEIGHT + Theme::MARGIN * 2.0f};
    view.anchoredPosition = {0.0f, -40.0f};
    view.AddComponent<RectMask>();
    Node& content = view.CreateChild("Lessons");
    // Pinned to the view's left edge with zero width, so the row grows to the right as fitContent
    // widens it for its cards.
    content.anchorMin = content.anchorMax = content.pivot = {0.0f, 0.5f};
    content.sizeDelta = {0.0f, view.sizeDelta.y};
    HorizontalLayoutGroup& row = content.AddComponent<HorizontalLayoutGroup>();
    row.fitContent = true;
    row.spacing = HomeTemplates::CARD_SPACING;
    row.childAlignment = TextAnchor::MiddleLeft;
    // With a 520 window and 300 cards this is 110 a side. Three cards then make the content 1184
    // wide, which scrolls 664, or 332 per card, so the cards centre at 0, 0.5 and 1.
    const float side = (WINDOW_WIDTH - HomeTemplates::CARD_WIDTH) / 2.0f;
    row.padding = {side, side, 0.0f, 0.0f};
    ScrollView& scroll = view.AddComponent<ScrollView>();
    scroll.content = content;
    scroll.vertical = false;
    SnapScrollRect& pager = view.AddComponent<SnapScrollRect>();
    pager.scroll = scroll;
    pager.scaleItem.enabled = true;
    // A 300 by 360 card measures 258 by 309.6 at this scale.
    pager.scaleItem.scaleNormal = 0.86f;
    pager.scaleItem.scaleTo = 1.0f;
    pager.scaleItem.time = 0.2f;
    controller.lessonContent = content;
    controller.lessonScrollView = view;
}

}  // namespace Orvane
