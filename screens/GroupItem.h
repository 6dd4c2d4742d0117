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

class Group;
class TopicButton;

// A group block of the course map: name, picture, passed and total lessons, a
// progress bar, and the panel of topic tiles that its header opens and closes.
class GroupItem final : public Cloneable<GroupItem> {
public:
    // Scene data; the picture tables are indexed by class kind × 3 + group kind.
    Ref<Text> nameTxt;
    Ref<Text> lessonTxt;
    Ref<Image> progressBar;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Node> topicContent;
    std::vector<std::string> sprites;
    std::vector<std::string> iconSprites;
    Ref<Node> expandPanel;
    Ref<Button> header;  // bound to OnClick

    bool expanded = false;
    std::vector<Ref<TopicButton>> topics;

    void Init(const Group& group);
    void OnClick();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
};

}  // namespace Orvane
