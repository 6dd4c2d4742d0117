#pragma once

#include "platform/Button.h"
#include "platform/Cloneable.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "platform/Translation.h"

#include <string>
#include <vector>

namespace Orvane {

class Topic;

// A topic tile of the course map: open or locked, its passed lessons and a
// progress ring. Tapping an open tile opens the topic's lesson list (after
// asking for the division style once, for division topics) or starts a
// practice lesson.
class TopicButton final : public Cloneable<TopicButton> {
public:
    static constexpr const char* LOCKED_NOTICE = N_("Please complete the previous lesson!");
    static constexpr float LOCKED_NOTICE_SECONDS = 2.0f;

    // Scene data; buttonSprites by class kind × 3 + group kind.
    Ref<Text> nameTxt;
    Ref<Text> lessonTxt;
    Ref<Text> descTxt;
    Ref<Image> progressCircle;
    Ref<Node> progressHead;
    Ref<Image> background;
    std::vector<std::string> buttonSprites;
    std::string lockedSprite;
    Ref<Button> button;  // the tile, bound to OnClick

    const Topic* topic = nullptr;  // owned by the home screen's catalogue
    bool isLock = false;

    void Init(const Topic& tp);
    void UpdateButton();
    void RefreshButton();
    void OnClick();
    void ShowLesson();
    void PlayPracticeLesson();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;

private:
    void ShowName();
    void AskDivisionStyle();
};

}  // namespace Orvane
