/*
 * Fills the task list from the achievement store and refills it as rows are claimed. Start takes
 * its row limit from the store and builds rows through AddItem, which hands each row a callback
 * into this tab. When a row reports that it is destroyed, the tab takes its reward and appends the
 * achievement handed back, if there is one.
 */
#include "rewards/AchievementTab.h"

#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Instantiate.h"
#include "rewards/AchievementItem.h"
#include "rewards/MyAchievements.h"

namespace Orvane {

void AchievementTab::Start() {
    MyAchievements& achievements = MyAchievements::instance();
    maxShown = achievements.maxShown;
    int added = 0;
    for (const Achievement& shown : achievements.GetAchievementsToShow())
        if (added++ < maxShown) AddItem(shown);
}

void AchievementTab::AddItem(const Achievement& achievement) {
    if (!missionContent || !itemTemplate) {
        Log("AchievementTab: no row template or no content to hold the rows");
        return;
    }
    Node& row = Instantiate(*itemTemplate, *missionContent);
    row.localScale = {1.0f, 1.0f};
    row.SetActive(true);  // the template is kept inactive
    AchievementItem* item = row.GetComponent<AchievementItem>();
    if (!item) return;
    // Captures this tab by address, so the tab must outlive any row that can still raise the
    // callback.
    item->onItemDestroyed = [this](AchievementItem& gone) { OnTaskDestroyed(gone); };
    item->achivement = achievement;
    item->UpdateInfo();
}

void AchievementTab::UpdateAchievements() {
    if (!missionContent) return;
    for (std::size_t i = 0; i < missionContent->ChildCount(); ++i)
        if (AchievementItem* item = missionContent->Child(i).GetComponent<AchievementItem>())
            item->UpdateInfo();
}

// The row limit is not checked here, since the new row stands in for the one just gone. When
// TakeReward returns nothing, the list ends up one row shorter.
void AchievementTab::OnTaskDestroyed(AchievementItem& item) {
    if (const std::optional<Achievement> next = MyAchievements::instance().TakeReward(item.achivement.id))
        AddItem(*next);
}

void AchievementTab::RemapReferences(const CloneMap& map) {
    map.Remap(missionContent);
    map.Remap(itemTemplate);
}

}  // namespace Orvane
