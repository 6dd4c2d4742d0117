/*
 * Builds the pet as a body picture with child images for hat, shawl and gloves, and fills a Pet
 * component with what it needs to dress them. Sizes and places are given in canvas units and
 * multiplied by one scale, so the figure keeps its proportions at any width.
 */
#include "app/dialogs/PetFigure.h"

#include "app/Widgets.h"
#include "app/dialogs/PetShopDialog.h"
#include "rewards/Pet.h"

#include <vector>

namespace Orvane {
namespace {

// Entry i names picture i, so a wearable's index selects the same item in each list built here.
std::vector<std::string> Pictures(const std::string& prefix) {
    std::vector<std::string> pictures;
    for (int i = 0; i < PetShopDialog::WEARABLES; ++i)
        pictures.push_back("pet/" + prefix + std::to_string(i));
    return pictures;
}

}  // namespace

Pet& PetFigure::Build(Node& parent, std::string name, float width, Vector2 at) {
    const float scale = width / CANVAS.x;
    // Where a wearable's centre sits on the figure, from its centre on the canvas (x right, y down).
    const auto onPet = [scale](float x, float y) {
        // Moves the origin to the canvas centre and flips y. At width 200 the scale is 0.5, so the
        // hat's (200, 48) becomes (0, 86).
        return Vector2{(x - CANVAS.x / 2.0f) * scale, (CANVAS.y / 2.0f - y) * scale};
    };
    Node& figure = Widgets::Picture(parent, std::move(name), "pet/pet", CANVAS * scale, at).GetNode();
    Pet& pet = figure.AddComponent<Pet>();
    // Set before the images below, which start out with this picture.
    pet.empty = "pet/none";
    pet.hatSize = Vector2{220.0f, 150.0f} * scale;
    pet.shawlSize = Vector2{260.0f, 120.0f} * scale;
    pet.gloveSize = Vector2{90.0f, 90.0f} * scale;
    pet.hat = Widgets::Picture(figure, "Hat", pet.empty, pet.hatSize, onPet(200, 48));
    pet.shawl = Widgets::Picture(figure, "Shawl", pet.empty, pet.shawlSize, onPet(200, 290));
    pet.glove1 = Widgets::Picture(figure, "Glove1", pet.empty, pet.gloveSize, onPet(58, 330));
    pet.glove2 = Widgets::Picture(figure, "Glove2", pet.empty, pet.gloveSize, onPet(342, 330));
    pet.hats = Pictures("hat_");
    pet.shawls = Pictures("shawl_");
    pet.gloves1 = Pictures("glove_left_");
    pet.gloves2 = Pictures("glove_right_");
    // One place per wearable, all alike for a kind; they repeat the places the images were created
    // at, so change both together.
    pet.hatPositions.assign(PetShopDialog::WEARABLES, onPet(200, 48));
    pet.shawlPositions.assign(PetShopDialog::WEARABLES, onPet(200, 290));
    pet.glove1Postions.assign(PetShopDialog::WEARABLES, onPet(58, 330));
    pet.glove2Postions.assign(PetShopDialog::WEARABLES, onPet(342, 330));
    return pet;
}

}  // namespace Orvane
