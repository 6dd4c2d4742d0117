/*
 * Queues notices and shows them through a chain of timed steps: Show schedules Hide, Hide
 * schedules CompleteHiding, and that looks for the next notice. The isShowing flag stays true from
 * Show until hiding is complete, which keeps a second notice from starting in between.
 */
#include "shell/Toast.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Stage.h"
#include "platform/services/StartNotices.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void Toast::Awake() {
    instance = *this;
    if (!animator) animator = GetComponent<Animator>();
}

void Toast::Start() {
    for (const std::string& notice : StartNotices::Take()) ShowMessage(notice, START_NOTICE_SECONDS);
}

void Toast::ShowMessage(const std::string& msg, float duration) {
    queue.push_back({msg, duration, Now()});
    ShowOldestToast();
}

void Toast::ShowOldestToast() {
    if (isShowing) return;
    while (!queue.empty()) {
        // Moved out before pop_front, which destroys the front element.
        AToast oldest = std::move(queue.front());
        queue.pop_front();
        // A request made at 10.0 and reached at 12.5 has waited 2.5 seconds, more than MAX_WAIT,
        // so the loop drops it and tries the next.
        if (Now() - oldest.requestTime > MAX_WAIT) continue;
        Show(oldest);
        return;
    }
}

void Toast::Show(const AToast& toast) {
    SetChildrenActive(true);
    if (text) text->text = toast.msg;
    if (animator) animator->SetBool("show", true);
    Schedule(toast.duration, [this] { Hide(); });
    isShowing = true;
}

// A text's width is known only once a frame has drawn it, and the notice
// fades in from fully transparent, so the background follows the measured
// width every frame rather than once.
void Toast::LateUpdate(float) {
    if (!isShowing || !background || !text) return;
    Node& node = background->GetNode();
    node.SetSize({text->PreferredWidth() + TEXT_PADDING, node.Size().y});
}

void Toast::Hide() {
    if (animator) animator->SetBool("show", false);
    // The children stay active for HIDE_SECONDS, so the notice can animate out before they are
    // switched off.
    Schedule(HIDE_SECONDS, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
    SetChildrenActive(false);
    isShowing = false;
    ShowOldestToast();
}

void Toast::SetChildrenActive(bool active) {
    for (const auto& child : GetNode().Children()) child->SetActive(active);
}

double Toast::Now() const {
    const Stage* stage = GetStage();
    // Without a stage the time reads 0, so a request made and checked that way counts as no wait.
    return stage ? stage->Clock().Time() : 0.0;
}

void Toast::Describe(nlohmann::json& state) const {
    state["isShowing"] = isShowing;
    state["queued"] = queue.size();
    state["msg"] = text ? text->text : std::string();
}

void Toast::RemapReferences(const CloneMap& map) {
    map.Remap(background);
    map.Remap(text);
    map.Remap(animator);
}

}  // namespace Orvane
