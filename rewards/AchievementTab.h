#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "rewards/Achievement.h"

namespace Orvane {

class AchievementItem;

// The task list: one AchievementItem row per shown achievement, built once
// when the tab starts (so the scene's JobWorker must have started first). A
// claimed row is replaced by the next achievement of its kind at the end.
class AchievementTab final : public Cloneable<AchievementTab> {
public:
    Ref<Node> missionContent;      // holds the rows
    Ref<const Node> itemTemplate;  // a row: a node with an AchievementItem
    int maxShown = 0;

    void AddItem(const Achievement& achievement);
    void UpdateAchievements();
    void OnTaskDestroyed(AchievementItem& item);

    void RemapReferences(const CloneMap& map) override;

protected:
    void Start() override;
};

}  // namespace Orvane
