#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/ScrollView.h"

#include <cstddef>

namespace Orvane {

// Keeps the place of a vertical scroll view whose content is laid out anew at
// another width (a turned screen): the content child that was at the top of
// the view is there again, as far as the content reaches.
class ScrollAnchor final : public Cloneable<ScrollAnchor> {
public:
    Ref<ScrollView> scrollView;

    void RemapReferences(const CloneMap& map) override { map.Remap(scrollView); }

protected:
    void LateUpdate(float deltaSeconds) override;

private:
    // The top of the view in the content's frame.
    float ViewTop() const;
    void Restore();
    void Remember();

    float width_ = -1.0f;     // the content's width when last seen
    std::size_t anchor_ = 0;  // which active child of the content was at the view's top
    float below_ = 0.0f;      // how far the view's top was below that child's top
    bool remembered_ = false;
};

}  // namespace Orvane
