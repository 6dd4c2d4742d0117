/*
 * Fills a group block from its catalogue entry and the progress records, and folds its topic panel
 * open and shut. Init reads the progress once, so the counts stay as they were until it is called
 * again. The topic tiles are not made here: HomeController puts them into topicContent and lists
 * them in topics.
 */
#include "screens/GroupItem.h"

#include "course/Class.h"
#include "course/Group.h"
#include "course/Utils.h"
#include "platform/scene/CloneMap.h"
#include "platform/widgets/LayoutGroup.h"
#include "screens/HomeController.h"
#include "screens/SpriteTable.h"
#include "shell/Sound.h"

#include <nlohmann/json.hpp>

namespace Orvane {

namespace {
void ArrangeNow(Node& node) {
    if (auto* layout = node.GetComponent<LayoutGroup>()) layout->Arrange();
}
}  // namespace

void GroupItem::Awake() {
    if (header) header->onClick = [this] { OnClick(); };
    // Brings the panel in line with the flag, whatever state the scene left it in.
    if (expandPanel) expandPanel->SetActive(expanded);
}

void GroupItem::Init(const Group& group) {
    // One index serves both picture tables, so their entries must be in the same order.
    const int k = SpriteTable::Index(group.parentClass->type, group.groupType);
    if (background) background->picture = SpriteTable::At(sprites, k, "GroupItem.sprites");
    if (icon) icon->picture = SpriteTable::At(iconSprites, k, "GroupItem.iconSprites");
    if (nameTxt) nameTxt->text = group.name;
    int passed = 0, total = 0;
    for (const auto& topic : group.topics) {
        passed += Utils::CountPassLessonInTopic(topic->id);
        total += Utils::GetLessonCount(topic->id);
    }
    if (lessonTxt) lessonTxt->text = std::to_string(passed) + "/" + std::to_string(total) + " lessons";
    // 3 of 12 lessons fill 0.25 of the bar; without the casts the integer division would give 0. A
    // group with no lessons shows an empty bar.
    if (progressBar)
        progressBar->fillAmount = total > 0 ? static_cast<float>(passed) / static_cast<float>(total) : 0.0f;
}

void GroupItem::OnClick() {
    if (Sound::instance) Sound::instance->PlayButton();
    expanded = !expanded;
    if (expandPanel) {
        expandPanel->SetActive(expanded);
        // Arranged from the inside out: the panel, then this block around it, then the whole map,
        // since a changed height moves the blocks below.
        ArrangeNow(*expandPanel);
    }
    ArrangeNow(GetNode());
    if (HomeController::instance) HomeController::instance->RebuildLayout();
}

void GroupItem::RemapReferences(const CloneMap& map) {
    map.Remap(nameTxt);
    map.Remap(lessonTxt);
    map.Remap(progressBar);
    map.Remap(background);
    map.Remap(icon);
    map.Remap(topicContent);
    map.Remap(expandPanel);
    map.Remap(header);
}

void GroupItem::Describe(nlohmann::json& state) const {
    state["expanded"] = expanded;
    state["topics"] = topics.size();
}

}  // namespace Orvane
