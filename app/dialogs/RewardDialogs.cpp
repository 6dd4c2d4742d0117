/*
 * Builds the node trees of the claim dialog, the task list and the daily gift, and hands each to
 * the caller as its sole owner. A DialogFrame supplies the window, heading and buttons. Each
 * builder adds the dialog's component first, then stores the texts and buttons it makes in that
 * component's fields, so the dialog's own code can reach them. Amounts and row texts start empty.
 * The task list is built without visible rows, with one hidden row as the template, and Finish
 * comes last because it gives up the tree.
 */
#include "app/dialogs/RewardDialogs.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/dialogs/DialogFrame.h"
#include "platform/scene/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "rewards/AchievementItem.h"
#include "rewards/AchievementTab.h"
#include "rewards/ClaimDialog.h"
#include "rewards/GiftDialog.h"
#include "shell/Dialog.h"

namespace Orvane {
namespace {

constexpr Vector2 CLAIM_WINDOW{460.0f, 470.0f};
constexpr Vector2 LIST_WINDOW{520.0f, 760.0f};  // fits a phone held upright (585 units across)
// A row holds two lines of description over the progress bar, and a finger-sized claim button.
constexpr Vector2 ROW{472.0f, 116.0f};
// Four rows need 4 x 116 + 3 x 12 = 500 units of the list's height.
constexpr float ROW_GAP = 12.0f;
constexpr float ICON = 56.0f;
constexpr float CLAIM_WIDTH = 120.0f;
constexpr float BAR_HEIGHT = 16.0f;
constexpr float COUNT_WIDTH = 100.0f;  // room for "1000/1000"

// A strip with round ends. Anchor and pivot both sit at the middle of the left edge, so its
// position is that of its left end. Row uses it twice, for the track and for the fill on top.
Image& Bar(Node& parent, std::string name, Color color, float width) {
    Node& node = parent.CreateChild(std::move(name));
    node.anchorMin = node.anchorMax = node.pivot = {0.0f, 0.5f};
    node.sizeDelta = {width, BAR_HEIGHT};
    Image& image = node.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = BAR_HEIGHT / 2;
    image.raycastTarget = false;
    return image;
}

// A row: icon at the left, the description over a progress bar and its count,
// the claim button at the right (hidden until the goal is reached).
std::unique_ptr<Node> Row() {
    auto row = std::make_unique<Node>("AchievementRow");
    row->sizeDelta = ROW;
    Image& background = row->AddComponent<Image>();
    background.color = Theme::BACKGROUND;
    background.cornerRadius = Theme::BOX_RADIUS;
    background.raycastTarget = false;
    AchievementItem& item = row->AddComponent<AchievementItem>();

    // x runs from the row's centre here: the left edge is -236, the right edge 236.
    const float left = -ROW.x / 2 + Theme::SPACING;
    item.icon = Widgets::Picture(*row, "Icon", "", {ICON, ICON}, {left + ICON / 2, 0.0f});
    const float textLeft = left + ICON + Theme::SPACING;
    // What the icon, the button and four spacings leave: 472 - 56 - 120 = 296, less 4 x SPACING.
    // The text ends one SPACING before the button, so a wider icon or button narrows both text and
    // bar.
    const float textWidth = ROW.x / 2 - CLAIM_WIDTH - Theme::SPACING * 2 - textLeft;

    Node& description =
        Widgets::Label(*row, "Description", "", Theme::CAPTION_SIZE, Theme::INK, true, TextAlign::Left);
    // Anchored to the row's left edge, so x must count from there: adding 236 turns textLeft into
    // 56 + 2 x SPACING. The track and the count are converted the same way.
    description.anchorMin = description.anchorMax = description.pivot = {0.0f, 0.5f};
    description.sizeDelta = {textWidth, Theme::CAPTION_SIZE * 2.5f};
    description.anchoredPosition = {textLeft + ROW.x / 2, 18.0f};
    description.GetComponent<Text>()->wrap = true;
    item.descText = *description.GetComponent<Text>();

    // The count takes the right end of the text column, which leaves the bar 196 - 5 x SPACING
    // units. A SPACING of 40 would make that negative.
    const float barWidth = textWidth - COUNT_WIDTH - Theme::SPACING;
    Node& track = Bar(*row, "Track", Theme::DISABLED, barWidth).GetNode();
    track.anchoredPosition = {textLeft + ROW.x / 2, -36.0f};
    // As wide as its track and anchored to the track's left end. Progress shows through the fill
    // amount, so the width stays fixed.
    Image& fill = Bar(track, "Progress", Theme::SUCCESS, barWidth);
    fill.fillMethod = Image::FillMethod::Horizontal;
    item.progressBar = fill;

    Node& count =
        Widgets::Label(*row, "Count", "", Theme::CAPTION_SIZE, Theme::INK_SOFT, true, TextAlign::Right);
    count.anchorMin = count.anchorMax = count.pivot = {0.0f, 0.5f};
    count.sizeDelta = {COUNT_WIDTH, Theme::CAPTION_SIZE * 1.5f};
    count.anchoredPosition = {textLeft + ROW.x / 2 + textWidth - COUNT_WIDTH, -36.0f};
    item.countText = *count.GetComponent<Text>();

    Node& claim = Widgets::PillButton(*row, "ClaimButton", "Claim", Theme::ACCENT, Theme::INK);
    // PillButton returns the inner face, while its parent carries size and place. claimBtn holds
    // the parent, so hiding it removes the whole button.
    Node& claimContainer = *claim.Parent();
    claimContainer.sizeDelta = {CLAIM_WIDTH, Theme::TOUCH_MIN};
    claimContainer.anchoredPosition = {ROW.x / 2 - Theme::SPACING - CLAIM_WIDTH / 2, 0.0f};
    item.claimBtn = claimContainer;
    return row;
}

constexpr Vector2 GIFT_WINDOW{460.0f, 500.0f};
constexpr float GIFT_BOX = 150.0f;

}  // namespace

std::unique_ptr<Node> RewardDialogs::Claim() {
    DialogFrame frame("ClaimDialog", CLAIM_WINDOW);
    ClaimDialog& dialog = frame.AddDialog<ClaimDialog>();
    dialog.titleText = frame.Heading(ClaimDialog::TITLE);
    // The picture's name is read from the dialog's ruby field, so the dialog has to be added
    // before the icon is made.
    dialog.icon = Widgets::Picture(frame.Window(), "Icon", dialog.ruby, {128.0f, 128.0f}, {0.0f, 60.0f});
    Node& amount = Widgets::Label(frame.Window(), "Amount", "", Theme::TITLE_SIZE, Theme::RUBY, true);
    amount.anchoredPosition = {0.0f, -50.0f};
    dialog.amountText = *amount.GetComponent<Text>();
    dialog.claimButton = frame.AddButton("ClaimButton", "Claim", DialogFrame::Role::Main, frame.BottomRow());
    dialog.closeButton = frame.AddCloseControl();
    return frame.Finish();
}

std::unique_ptr<Node> RewardDialogs::Achievements() {
    DialogFrame frame("AchievementsDialog", LIST_WINDOW);
    Dialog& dialog = frame.AddDialog<Dialog>();
    frame.Heading("Tasks");
    dialog.closeButton = frame.AddCloseControl();

    Node& rows = frame.Window().CreateChild("Rows");
    // Size and position belong together: the list's top lies 1.5 x PADDING + 1.5 x HEADING_SIZE
    // below the window's top, its bottom PADDING / 2 + SPACING above the window's bottom. Change
    // one expression and the other must follow.
    rows.sizeDelta = {ROW.x,
                      LIST_WINDOW.y - DialogFrame::PADDING * 2 - Theme::HEADING_SIZE * 1.5f - Theme::SPACING};
    rows.anchoredPosition = {0.0f,
                             -DialogFrame::PADDING / 2 - Theme::HEADING_SIZE * 0.75f + Theme::SPACING / 2};
    VerticalLayoutGroup& layout = rows.AddComponent<VerticalLayoutGroup>();
    layout.spacing = ROW_GAP;
    layout.childAlignment = TextAnchor::UpperCenter;

    // Kept under the root and not under Rows, so the template is never one of the list's own
    // children. The root owns it, and the tab only refers to it.
    Node& rowTemplate = frame.Root().AddChild(Row());
    rowTemplate.SetActive(false);
    AchievementTab& tab = frame.Root().AddComponent<AchievementTab>();
    tab.missionContent = rows;
    tab.itemTemplate = rowTemplate;
    return frame.Finish();
}

std::unique_ptr<Node> RewardDialogs::Gift() {
    DialogFrame frame("GiftDialog", GIFT_WINDOW);
    GiftDialog& dialog = frame.AddDialog<GiftDialog>();
    frame.Heading("Your daily gift");
    Image& box = Widgets::Picture(frame.Window(), "GiftBox", "gift", {GIFT_BOX, GIFT_BOX}, {0.0f, 70.0f});
    // The box pops open as the dialog shows.
    Animator& pop = box.GetNode().AddComponent<Animator>();
    pop.AddState("Idle", {});
    // The second scaling starts at 0.55 s, just when the first ends (0.2 + 0.35), and from the
    // same 1.15, so the box doesn't jump between them. The whole pop ends at 0.75 s.
    pop.AddState("Open", AnimatorClip()
                             .Scale({0.6f, 0.6f}, {1.15f, 1.15f}, 0.35f, Ease::OutBack, {}, 0.2f)
                             .Scale({1.15f, 1.15f}, {1.0f, 1.0f}, 0.2f, Ease::OutQuad, {}, 0.55f));
    pop.AddTrigger(Dialog::SHOW_TRIGGER, "", "Open");
    dialog.giftBoxAnim = pop;

    // Ruby and number are placed around this node's centre: the ruby spans x -78 to -22, the
    // number's box -20 to 90. Moving the node moves both.
    Node& amount = frame.Window().CreateChild("Amount");
    amount.anchoredPosition = {0.0f, -60.0f};
    amount.sizeDelta = {200.0f, 72.0f};
    Widgets::Picture(amount, "Ruby", "ruby", {56.0f, 56.0f}, {-50.0f, 0.0f});
    Node& reward =
        Widgets::Label(amount, "Reward", "", Theme::TITLE_SIZE, Theme::RUBY, true, TextAlign::Left);
    reward.sizeDelta = {110.0f, Theme::TITLE_SIZE * 1.3f};
    reward.anchoredPosition = {35.0f, 0.0f};
    dialog.reward = *reward.GetComponent<Text>();
    dialog.claimButton = frame.AddButton("ClaimButton", "Claim", DialogFrame::Role::Main, frame.BottomRow());
    dialog.closeButton = frame.AddCloseControl();
    return frame.Finish();
}

}  // namespace Orvane
