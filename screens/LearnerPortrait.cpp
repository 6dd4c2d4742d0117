/*
 * Turns the picture string stored with a learner into what their portrait shows. Pictures builds
 * the strings to choose from, out of the same prefixes and colour names that Show takes apart
 * again, so a change to one side must reach the other. ShownName is separate and gives the text
 * that goes with a portrait.
 */
#include "screens/LearnerPortrait.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/services/Translation.h"

namespace Orvane {
namespace {

constexpr int HATS = 6;  // the pet shop's hats, pet/hat_0 .. hat_5

}  // namespace

const std::vector<LearnerPortrait::Colour> LearnerPortrait::Colours = {
    {"red", Color::FromRgb(0xE03131)},    {"orange", Color::FromRgb(0xFF922B)},
    {"green", Color::FromRgb(0x2F9E44)},  {"blue", Color::FromRgb(0x3B5BDB)},
    {"purple", Color::FromRgb(0x9C36B5)}, {"pink", Color::FromRgb(0xE64980)},
};

std::vector<std::string> LearnerPortrait::Pictures() {
    std::vector<std::string> pictures;
    // The result runs "pet:0" to "pet:5", then "colour:red" to "colour:pink".
    for (int hat = 0; hat < HATS; ++hat)
        pictures.push_back(std::string(Learner::PET_PICTURE) + std::to_string(hat));
    for (const Colour& colour : Colours)
        pictures.push_back(std::string(Learner::COLOUR_PICTURE) + std::string(colour.name));
    return pictures;
}

void LearnerPortrait::Show(std::string_view picture) {
    if (picture.starts_with(Learner::COLOUR_PICTURE)) {
        const std::string_view name = picture.substr(Learner::COLOUR_PICTURE.size());
        // An unlisted colour name leaves this loop without returning and falls through to the
        // plain pet below.
        for (const Colour& colour : Colours)
            if (colour.name == name) {
                if (disc) disc->color = colour.color;
                if (pet) pet->GetNode().SetActive(false);
                return;
            }
    }
    // A pet, and the plain pet for a picture this version does not know.
    if (disc) disc->color = petBackground;
    if (pet) pet->GetNode().SetActive(true);
    std::string_view look =
        picture.starts_with(Learner::PET_PICTURE) ? picture.substr(Learner::PET_PICTURE.size()) : "";
    // One digit below HATS counts: "pet:3" shows pet/hat_3, while "pet:", "pet:6" and "pet:12"
    // leave the pet bare.
    const bool known = look.size() == 1 && look[0] >= '0' && look[0] < '0' + HATS;
    if (hat) {
        hat->GetNode().SetActive(known);
        if (known) hat->picture = "pet/hat_" + std::string(look);
    }
}

void LearnerPortrait::RemapReferences(const CloneMap& map) {
    map.Remap(disc);
    map.Remap(pet);
    map.Remap(hat);
}

std::string ShownName(const Learner& learner, std::size_t place) {
    // The place counts from 0, hence the + 1 for the number shown.
    if (!learner.name.empty()) return learner.name;
    return Format(Tr("Learner {0}"), {std::to_string(place + 1)});
}

}  // namespace Orvane
