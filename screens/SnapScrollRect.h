#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/scene/IDragHandler.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvane {

// A pager over the scroll view on the same node: one point (a normalised scroll
// position) per page; a drag snaps to the nearest page, a fast fling goes one
// page further, and MoveToPage glides there. The scroll view moves on one axis.
class SnapScrollRect final : public Cloneable<SnapScrollRect>, public IDragHandler {
public:
    // A fling at least this fast (UI units per second) moves one page on.
    static constexpr float FLING_SPEED = 1000.0f;

    struct ScaleItem {
        bool enabled = false;
        float scaleNormal = 1.0f;
        float scaleTo = 1.2f;
        float time = 0.3f;
    };

    int screens = 0;
    std::vector<float> points;
    int speed = 10;
    float stepSize = 0.0f;
    Ref<ScrollView> scroll;
    bool lerp = false;
    float target = 0.0f;
    int index = 0;
    std::vector<Ref<Image>> indicators;
    std::string selectedIindicator, unselectedIndicator;
    Ref<Text> tabName;
    std::string tabNamePrefix;
    ScaleItem scaleItem;
    std::function<void(int)> onPageChanged;

    void InitPoints(int _screens);
    void SetPage(int pageIndex);
    void MoveToPage(int pageIndex);
    void NextPage();
    void PreviousPage();
    void UpdateIndicator();
    // The page a drag released at normalised position f with velocity v along the axis settles on.
    int NearestPage(float f, float v) const;

    void HandleDragStart();
    void HandleDragMove();
    void HandleDragEnd();
    void OnBeginDrag(const PointerEventData&) override { HandleDragStart(); }
    void OnDrag(const PointerEventData&) override { HandleDragMove(); }
    void OnEndDrag(const PointerEventData&) override { HandleDragEnd(); }

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void Update(float deltaSeconds) override;

private:
    bool Vertical() const;
    bool MovesOnAnAxis() const;
    float Position() const;
    void SetPosition(float value);
    int ClampPage(int pageIndex) const;
    // The page scale, at once or tweened over scaleItem.time.
    void ApplyScale(bool animated);
    void ScaleItemTo(Node& item, float scale, bool animated);
};

}  // namespace Orvane
