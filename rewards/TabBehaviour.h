#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

#include <string>
#include <vector>

namespace Orvane {

// A tab view: one content object, highlight and icon per tab; choosing a tab
// shows its content and highlight and gives every icon its selected or plain picture.
class TabBehaviour : public Cloneable<TabBehaviour> {
public:
    // Scene data, one entry per tab in every list.
    std::vector<Ref<Node>> tabContents;
    std::vector<Ref<Node>> selectedTabs;
    std::vector<Ref<Image>> tabIcons;
    std::vector<std::string> selectedIcons;
    std::vector<std::string> unselectedIcons;
    Ref<Text> tabNameTxt;  // optional
    std::vector<std::string> tabNames;
    int currentTab = 0;

    void TabChanged(int index);
    void SetCurrentTab(int index) { TabChanged(index); }

    virtual void TabVisible(int index);
    virtual void TabSelected(int index);
    virtual void TabUnselected(int index);

    void RemapReferences(const CloneMap& map) override;

protected:
    void Start() override;

private:
    void ShowTab(int index, bool selected);
};

}  // namespace Orvane
