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

// One card of the lesson list: its number, its stars and a start button that
// is open up to the topic's highest open lesson. Tapping the card centres it.
class LessonButton final : public Cloneable<LessonButton> {
public:
    static constexpr const char* SCROLL_TAG = "LessonScrollview";

    // Scene data.
    Ref<Text> nameText;
    Ref<Button> button;
    std::string start, locked;
    std::string starOn, StarOff;
    std::vector<Ref<Image>> stars;
    Ref<Button> card;  // the card's own face, bound to ButtonClick

    std::string topicId;
    int lessonIndex = 0;

    void Init(const std::string& _topicId, int lessonIdx);
    void ButtonClick();
    void StartClick();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;

private:
    int earned_ = 0;  // the stars shown
};

}  // namespace Orvane
