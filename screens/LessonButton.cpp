/*
 * Shows one lesson as a card and reacts to two kinds of tap. Awake binds the start button and the
 * card face; Init then gives the card its topic and lesson, and both click handlers rely on those
 * two values. Starting stores the lesson as the topic's current one and loads the lesson scene,
 * while tapping the face only scrolls the list.
 */
#include "screens/LessonButton.h"

#include "course/CUtils.h"
#include "course/Utils.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Stage.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "screens/SnapScrollRect.h"
#include "shell/Sound.h"

#include <nlohmann/json.hpp>

namespace Orvane {

namespace {}

void LessonButton::Awake() {
    if (button) button->onClick = [this] { StartClick(); };
    if (card) card->onClick = [this] { ButtonClick(); };
}

void LessonButton::Init(const std::string& _topicId, int lessonIdx) {
    if (nameText) nameText->text = "Lesson " + std::to_string(lessonIdx + 1);
    topicId = _topicId;
    lessonIndex = lessonIdx;
    // The index counts from 0, so an unlocked value of 2 opens lessons 0, 1 and 2, shown as Lesson
    // 1 to Lesson 3.
    const bool open = Utils::GetUnlockedLessonInTopic(topicId) >= lessonIndex;
    if (button) {
        button->interactable = open;
        if (auto* face = button->GetComponent<Image>()) face->picture = open ? start : locked;
    }
    earned_ = Utils::GetNumStar(topicId, lessonIdx);
    // With 2 stars earned, images 0 and 1 get starOn and the rest StarOff.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->picture = static_cast<int>(i) < earned_ ? starOn : StarOff;
}

void LessonButton::ButtonClick() {
    Stage* stage = GetStage();
    Node* list = stage ? stage->FindWithTag(SCROLL_TAG) : nullptr;
    // The lesson index serves as the page number, so the list must hold its cards in lesson order.
    // Without a stage, a tagged list or a pager the tap does nothing.
    if (auto* pager = list ? list->GetComponent<SnapScrollRect>() : nullptr) pager->MoveToPage(lessonIndex);
}

void LessonButton::StartClick() {
    if (Sound::instance) Sound::instance->PlayButton();
    // Stored before the scene is requested, so the choice is in place when the lesson scene is
    // built.
    Utils::SetCurrentLessonInTopic(topicId, lessonIndex);
    CUtils::LoadScene(Orvane::SceneIndex::Lesson, true);
    Services::EventLog().LogEvent("Lesson_Click", topicId, lessonIndex);
}

void LessonButton::RemapReferences(const CloneMap& map) {
    map.Remap(nameText);
    map.Remap(button);
    map.Remap(card);
    for (Ref<Image>& star : stars) map.Remap(star);
}

void LessonButton::Describe(nlohmann::json& state) const {
    state["topicId"] = topicId;
    state["lessonIndex"] = lessonIndex;
    state["open"] = button && button->interactable;
    state["stars"] = earned_;
}

}  // namespace Orvane
