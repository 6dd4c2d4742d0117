/*
 * Builds the pet shop: the pet at the top, a row of tabs under it, and one grid of wearables per
 * tab. Build creates the grids first, because each tab is given the grid it opens, and then leaves
 * only the first tab's content and highlight active. The ItemShop on the root holds the pet, the
 * grids and the lists of tab parts, while each cell carries a PetItem with its own type, index,
 * price and buttons. The three grids cover the same area, so two of them must be hidden at any
 * time.
 */
#include "app/dialogs/PetShopDialog.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/dialogs/DialogFrame.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/ItemShop.h"
#include "rewards/Pet.h"
#include "rewards/PetItem.h"
#include "rewards/TabButton.h"
#include "shell/Dialog.h"

#include <string>

namespace Orvane {
namespace {

using Type = PetItem::PetItemType;

constexpr Vector2 WINDOW{520.0f, 740.0f};
constexpr Vector2 PET{180.0f, 198.0f};
// 180 / 400 = 0.45, and PET's height matches it: 440 * 0.45 = 198. Change both sides of PET
// together, or the wearables no longer sit on the body.
constexpr float PET_SCALE = PET.x / 400.0f;  // the pet's pictures are drawn on a 400x440 canvas
constexpr Vector2 CELL{150.0f, 180.0f};
constexpr float TAB_WIDTH = 150.0f;
constexpr float TABS_Y = 96.0f;
constexpr float GRID_TOP_Y = -46.0f;
constexpr float GRID_GAP = 12.0f;

// Where a wearable's centre sits on the pet, from its centre on the pet canvas (x right, y down).
Vector2 OnPet(float x, float y) { return {(x - 200.0f) * PET_SCALE, (220.0f - y) * PET_SCALE}; }

// The position in the list is the wearable's index, the same number that AddEntry gives to the
// PetItem and AddGrid puts into the picture's name.
std::vector<std::string> Pictures(const std::string& prefix) {
    std::vector<std::string> pictures;
    for (int i = 0; i < PetShopDialog::WEARABLES; ++i)
        pictures.push_back("pet/" + prefix + std::to_string(i));
    return pictures;
}

Pet& AddPet(Node& window) {
    Node& figure = window.CreateChild("Pet");
    figure.sizeDelta = PET;
    // Keeps the pet's top edge 24 below the window's: 370 - 24 - 99 = 247 is its centre, and its
    // feet end at 148, above the tabs.
    figure.anchoredPosition = {0.0f, WINDOW.y / 2.0f - 24.0f - PET.y / 2.0f};
    figure.AddComponent<Image>().picture = "pet/pet";
    Pet& pet = figure.AddComponent<Pet>();
    pet.empty = "pet/none";
    pet.hatSize = Vector2{220.0f, 150.0f} * PET_SCALE;
    pet.shawlSize = Vector2{260.0f, 120.0f} * PET_SCALE;
    pet.gloveSize = Vector2{90.0f, 90.0f} * PET_SCALE;
    // The images are created with the empty picture, so empty and the three sizes have to be set
    // before this point.
    pet.hat = Widgets::Picture(figure, "Hat", pet.empty, pet.hatSize, OnPet(200, 48));
    pet.shawl = Widgets::Picture(figure, "Shawl", pet.empty, pet.shawlSize, OnPet(200, 290));
    pet.glove1 = Widgets::Picture(figure, "Glove1", pet.empty, pet.gloveSize, OnPet(58, 330));
    pet.glove2 = Widgets::Picture(figure, "Glove2", pet.empty, pet.gloveSize, OnPet(342, 330));
    pet.hats = Pictures("hat_");
    pet.shawls = Pictures("shawl_");
    pet.gloves1 = Pictures("glove_left_");
    pet.gloves2 = Pictures("glove_right_");
    // Every wearable of a kind gets the same place, equal to the one its image was created at
    // above; an item that needs its own place can be given it in these lists.
    pet.hatPositions.assign(PetShopDialog::WEARABLES, OnPet(200, 48));
    pet.shawlPositions.assign(PetShopDialog::WEARABLES, OnPet(200, 290));
    pet.glove1Postions.assign(PetShopDialog::WEARABLES, OnPet(58, 330));
    pet.glove2Postions.assign(PetShopDialog::WEARABLES, OnPet(342, 330));
    return pet;
}

// A pill button the width of a cell at its foot. The entry shows and hides
// the button's own node, so it is one node (no separate shadow).
Button& CellButton(Node& cell, std::string name, Color face, Color ink, Text*& label) {
    Node& node = cell.CreateChild(std::move(name));
    node.sizeDelta = {CELL.x - 8.0f, Theme::ICON_BUTTON};
    // Leaves 4 below the button, and the width leaves 4 on either side. Both buttons of a cell get
    // this same place, so only one of them should be visible at a time.
    node.anchoredPosition = {0.0f, -CELL.y / 2.0f + Theme::ICON_BUTTON / 2.0f + 4.0f};
    Image& image = node.AddComponent<Image>();
    image.color = face;
    image.cornerRadius = Theme::ICON_BUTTON / 2.0f;
    Button& button = node.AddComponent<Button>();
    button.targetGraphic = image;
    button.pressedColor = {0.85f, 0.85f, 0.85f, 1.0f};
    // Hands the label back through the reference parameter, since the caller binds it to a
    // different PetItem field for each button.
    label = Widgets::Stretch(Widgets::Label(node, "Label", "", Theme::CAPTION_SIZE + 2.0f, ink, true))
                .GetComponent<Text>();
    return button;
}

void AddEntry(Node& grid, Type type, int index, int price, const std::string& picture, Vector2 pictureSize) {
    // The name is the type's name and the index, such as "_0" at the end for the first item; the
    // two buttons add "_Buy" and "_Equip" to it.
    const std::string name = std::string(PetItem::TypeName(type)) + "_" + std::to_string(index);
    Node& cell = grid.CreateChild(name);
    cell.sizeDelta = CELL;
    // Three cells to a row, filled from the left. Index 4 gives column 1 and row 1, so it lies at
    // x = 0 and y = -46 - 192 = -238.
    const int column = index % 3, row = index / 3;
    cell.anchoredPosition = {(static_cast<float>(column) - 1.0f) * (CELL.x + GRID_GAP),
                             GRID_TOP_Y - static_cast<float>(row) * (CELL.y + GRID_GAP)};
    Image& face = cell.AddComponent<Image>();
    face.color = Theme::BACKGROUND;
    face.cornerRadius = Theme::BOX_RADIUS;
    face.raycastTarget = false;
    // Scales the picture to fit a 110 by 80 box without distortion; the tighter side decides. A
    // hat of 220 by 150 gets min(0.5, 0.533) = 0.5 and becomes 110 by 75, while a 90 by 90 glove
    // is limited by height and becomes 80 by 80.
    const float fit = std::min(110.0f / pictureSize.x, 80.0f / pictureSize.y);
    Widgets::Picture(cell, "Picture", picture, pictureSize * fit, {0.0f, CELL.y / 2.0f - 50.0f});

    PetItem& item = cell.AddComponent<PetItem>();
    item.type = type;
    item.index = index;
    item.price = price;
    Text* priceLabel = nullptr;
    item.buyBtn = CellButton(cell, name + "_Buy", Theme::ACCENT, Theme::INK, priceLabel);
    item.priceText = *priceLabel;
    // The ruby before the price.
    Node& buyFace = item.buyBtn->GetNode();
    // The ruby spans -49 to -19, left of the button's centre, and the label moves 16 to the right
    // to make room for it.
    Widgets::Picture(buyFace, "Ruby", "ruby", {30.0f, 30.0f}, {-34.0f, 0.0f});
    priceLabel->GetNode().anchoredPosition = {16.0f, 0.0f};
    Text* equipLabel = nullptr;
    item.equipBtn = CellButton(cell, name + "_Equip", Theme::PRIMARY, Theme::ON_PRIMARY, equipLabel);
    item.equipText = *equipLabel;
    item.equipBtn->disabledColor = {0.75f, 0.95f, 0.8f, 1.0f};  // worn: a calm green-grey face
}

Node& AddGrid(Node& window, std::string name, Type type,
              const std::array<int, PetShopDialog::WEARABLES>& prices, const std::string& prefix,
              Vector2 pictureSize) {
    // The grid node only groups its cells, so switching it on or off shows or hides a whole kind
    // at once.
    Node& grid = window.CreateChild(std::move(name));
    for (int i = 0; i < PetShopDialog::WEARABLES; ++i)
        AddEntry(grid, type, i, prices[static_cast<std::size_t>(i)], "pet/" + prefix + std::to_string(i),
                 pictureSize);
    return grid;
}

void AddTab(Node& window, ItemShop& shop, int index, const std::string& name, const std::string& label,
            const std::string& icon, Node& content) {
    Node& tab = window.CreateChild(name);
    tab.sizeDelta = {TAB_WIDTH, Theme::ICON_BUTTON};
    // Centres the three tabs: index 1 lies in the middle, 0 and 2 one tab width and a gap to
    // either side.
    tab.anchoredPosition = {(static_cast<float>(index) - 1.0f) * (TAB_WIDTH + Theme::SPACING), TABS_Y};
    Image& face = tab.AddComponent<Image>();
    face.color = Theme::BACKGROUND_ALT;
    face.cornerRadius = Theme::ICON_BUTTON / 2.0f;
    tab.AddComponent<Button>().targetGraphic = face;
    TabButton& button = tab.AddComponent<TabButton>();
    button.tabs = shop;
    button.index = index;

    // Created before the icon and the label so that its tint lies behind them.
    Node& highlight = Widgets::Stretch(tab.CreateChild("Selected"));
    Image& selected = highlight.AddComponent<Image>();
    selected.color = Theme::PRIMARY.WithAlpha(0.22f);
    selected.cornerRadius = Theme::ICON_BUTTON / 2.0f;
    selected.raycastTarget = false;
    Image& iconImage = Widgets::Picture(tab, "Icon", icon, {40.0f, 40.0f}, {-TAB_WIDTH / 2.0f + 32.0f, 0.0f});
    Node& text = Widgets::Label(tab, "Label", label, Theme::CAPTION_SIZE, Theme::INK, true);
    text.sizeDelta = {TAB_WIDTH - 56.0f, Theme::CAPTION_SIZE * 1.5f};
    text.anchoredPosition = {24.0f, 0.0f};
    // These five lists run in parallel, and the tab's index is its position in each. The calls
    // must therefore come in index order, starting from 0, with one entry added to every list.
    shop.tabContents.emplace_back(content);
    shop.selectedTabs.emplace_back(highlight);
    shop.tabIcons.emplace_back(iconImage);
    // The same icon serves both states, so the highlight alone marks the open tab.
    shop.selectedIcons.push_back(icon);
    shop.unselectedIcons.push_back(icon);
}

}  // namespace

std::unique_ptr<Node> PetShopDialog::Build() {
    DialogFrame frame("PetShopDialog", WINDOW);
    Dialog& dialog = frame.AddDialog<Dialog>();
    dialog.closeButton = frame.AddCloseControl();
    // Must exist before the tabs, which keep a reference to it and add themselves to its lists.
    ItemShop& shop = frame.Root().AddComponent<ItemShop>();
    Node& window = frame.Window();
    shop.pet = AddPet(window);
    Node& hats = AddGrid(window, "Hats", Type::Hat, HAT_PRICES, "hat_", {220.0f, 150.0f});
    Node& shawls = AddGrid(window, "Shawls", Type::Shawl, SHAWL_PRICES, "shawl_", {260.0f, 120.0f});
    // The shop shows just the left glove for each pair; the figure above has pictures for both
    // hands under the same index.
    Node& gloves = AddGrid(window, "Gloves", Type::Gloves, GLOVE_PRICES, "glove_left_", {90.0f, 90.0f});
    shop.hat = hats;
    shop.shawl = shawls;
    shop.gloves = gloves;
    AddTab(window, shop, 0, "HatsTab", "Hats", "pet/hat_0", hats);
    AddTab(window, shop, 1, "ShawlsTab", "Shawls", "pet/shawl_0", shawls);
    AddTab(window, shop, 2, "GlovesTab", "Gloves", "pet/glove_left_0", gloves);
    // The first tab starts open.
    shawls.SetActive(false);
    // The highlights switched off below belong to the same tabs, 1 and 2, as the grids hidden
    // here; keep content and highlight in agreement when changing which tab starts open.
    gloves.SetActive(false);
    shop.selectedTabs[1]->SetActive(false);
    shop.selectedTabs[2]->SetActive(false);
    return frame.Finish();
}

}  // namespace Orvane
