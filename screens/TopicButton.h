#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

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
    static constexpr const char* LOCKED_NOTICE = "Please complete the previous lesson!";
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
