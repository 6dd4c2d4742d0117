/*
 * Switches between tabs by walking all of them on each change, selecting the chosen one and
 * unselecting the rest. Subclasses can override the three hooks TabChanged calls for this.
 */
#include "rewards/TabBehaviour.h"

#include "platform/scene/CloneMap.h"
#include "shell/Sound.h"

namespace Orvane {

void TabBehaviour::Start() {
    // Adopts the first content already active in the scene, without a sound or any redraw. If none
    // is active, currentTab keeps its value.
    for (std::size_t i = 0; i < tabContents.size(); ++i)
        if (tabContents[i] && tabContents[i]->ActiveSelf()) {
            currentTab = static_cast<int>(i);
            return;
        }
}

void TabBehaviour::TabChanged(int index) {
    if (Sound::instance) Sound::instance->PlayButton();
    currentTab = index;
    if (tabNameTxt && index >= 0 && index < static_cast<int>(tabNames.size()))
        tabNameTxt->text = tabNames[static_cast<std::size_t>(index)];
    // An index outside the list leaves every tab unselected, while the name label keeps its old
    // text.
    for (int i = 0; i < static_cast<int>(tabContents.size()); ++i) {
        TabVisible(i);
        if (i == index)
            TabSelected(i);
        else
            TabUnselected(i);
    }
}

// Called for every tab, just before it is selected or unselected.
void TabBehaviour::TabVisible(int) {}

void TabBehaviour::TabSelected(int index) { ShowTab(index, true); }

void TabBehaviour::TabUnselected(int index) { ShowTab(index, false); }

void TabBehaviour::ShowTab(int index, bool selected) {
    // A negative index becomes a huge value here and fails each bounds check below.
    const auto at = static_cast<std::size_t>(index);
    if (at < tabContents.size() && tabContents[at]) tabContents[at]->SetActive(selected);
    if (at < selectedTabs.size() && selectedTabs[at]) selectedTabs[at]->SetActive(selected);
    const auto& pictures = selected ? selectedIcons : unselectedIcons;
    if (at < tabIcons.size() && tabIcons[at] && at < pictures.size()) tabIcons[at]->picture = pictures[at];
}

void TabBehaviour::RemapReferences(const CloneMap& map) {
    for (auto& content : tabContents) map.Remap(content);
    for (auto& highlight : selectedTabs) map.Remap(highlight);
    for (auto& icon : tabIcons) map.Remap(icon);
    map.Remap(tabNameTxt);
}

}  // namespace Orvane
