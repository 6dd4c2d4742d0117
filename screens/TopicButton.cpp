/*
 * Fills a topic tile from course data and decides where a tap leads. Init has to come first, since
 * drawing and tapping follow the topic pointer it sets; the topic must outlive the tile.
 * UpdateButton works out isLock, which ShowName and OnClick then read. An open tile goes to
 * ShowLesson, directly or after the division style question, and from there to practice or the
 * lesson list.
 */
#include "screens/TopicButton.h"

#include "course/CUtils.h"
#include "course/Class.h"
#include "course/Group.h"
#include "course/Topic.h"
#include "course/Utils.h"
#include "lesson/GameController.h"
#include "platform/scene/CloneMap.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "screens/DivOptionDialog.h"
#include "screens/HomeController.h"
#include "screens/SpriteTable.h"
#include "shell/DialogController.h"
#include "shell/Sound.h"
#include "shell/Toast.h"

#include <nlohmann/json.hpp>

namespace Orvane {

namespace {}

void TopicButton::Awake() {
    if (button) button->onClick = [this] { OnClick(); };
}

void TopicButton::Init(const Topic& tp) {
    topic = &tp;
    UpdateButton();
    ShowName();
    if (descTxt) descTxt->text = tp.description;
    const int passed = Utils::CountPassLessonInTopic(tp.id);
    if (lessonTxt) lessonTxt->text = std::to_string(passed);
    const int count = Utils::GetLessonCount(tp.id);
    // With 3 of 12 lessons passed r is 0.25, which fills a quarter of the ring and turns the head
    // to -90 degrees. A topic without lessons gets 0 instead of a division by zero.
    const float r = count > 0 ? static_cast<float>(passed) / static_cast<float>(count) : 0.0f;
    if (progressCircle) progressCircle->fillAmount = r;
    if (progressHead) progressHead->rotation = -360.0f * r;
    // A practice topic has no lessons to pass: no badge, no head.
    if (lessonTxt && lessonTxt->GetNode().Parent()) lessonTxt->GetNode().Parent()->SetActive(!tp.isPractice);
    if (progressHead) progressHead->SetActive(!tp.isPractice);
}

void TopicButton::UpdateButton() {
    const Group& group = *topic->group;
    // Practice topics are open whatever the progress.
    isLock = !(GameController::IsUnlockedTopic(group, topic->id) || topic->isPractice);
    if (background)
        background->picture =
            isLock
                ? lockedSprite
                : SpriteTable::At(buttonSprites, SpriteTable::Index(group.parentClass->type, group.groupType),
                                  "TopicButton.buttonSprites");
}

// Renews only the lock, picture and name; the count and ring stay as Init left them.
void TopicButton::RefreshButton() {
    UpdateButton();
    ShowName();
}

void TopicButton::ShowName() {
    if (nameTxt) nameTxt->text = isLock ? "" : topic->name;
}

void TopicButton::OnClick() {
    if (Sound::instance) Sound::instance->PlayButton();
    // Logged first: showing the lesson may leave the scene and destroy this tile.
    const std::string id = topic->id;
    Services::EventLog().LogEvent("Topic_Click", id, 1);
    // The lock is tested first, so a locked division topic gives the notice and not the style
    // question.
    if (isLock) {
        if (Toast::instance) Toast::instance->ShowMessage(LOCKED_NOTICE, LOCKED_NOTICE_SECONDS);
    } else if (topic->group->parentClass->type != Class::DIVISION_TYPE || Utils::IsSettingDivType()) {
        ShowLesson();
    } else {
        AskDivisionStyle();
    }
}

void TopicButton::ShowLesson() {
    if (topic->isPractice) {
        PlayPracticeLesson();
        return;
    }
    // The current topic is stored before the list opens, and stays set even if there is no home
    // screen to show it.
    Utils::SetCurrentTopic(topic->id);
    if (HomeController::instance) HomeController::instance->ShowLessonTopic(topic->id);
}

void TopicButton::PlayPracticeLesson() {
    Utils::SetCurrentTopic(topic->id);
    CUtils::LoadScene(Orvane::SceneIndex::Lesson, true);
}

void TopicButton::AskDivisionStyle() {
    DialogController* dialogs = DialogController::instance.Get();
    // The cast gives null for a missing dialog as well as for one of another type, and the tap
    // then ends without opening anything.
    auto* dialog =
        dialogs ? dynamic_cast<DivOptionDialog*>(dialogs->GetDialog(DialogType::DivOption)) : nullptr;
    if (!dialog) return;
    // The tile may be gone by the time a style is picked (the scene changed).
    dialog->onClose = [tile = Ref<TopicButton>(*this)] {
        if (tile) tile->ShowLesson();
    };
    dialogs->ShowDialog(*dialog, DialogShow::REPLACE_CURRENT);
}

void TopicButton::RemapReferences(const CloneMap& map) {
    map.Remap(nameTxt);
    map.Remap(lessonTxt);
    map.Remap(descTxt);
    map.Remap(progressCircle);
    map.Remap(progressHead);
    map.Remap(background);
    map.Remap(button);
}

void TopicButton::Describe(nlohmann::json& state) const {
    // The tile may be described before Init has given it a topic.
    state["topicId"] = topic ? topic->id : "";
    state["locked"] = isLock;
}

}  // namespace Orvane
