#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/widgets/ScrollView.h"

#include <array>

namespace Orvane {

// Shows, on each edge of a scroll view, a marker where its content goes on
// beyond what is in view, so a child sees that a figure too large for the
// screen scrolls and which way.
class ScrollHint final : public Cloneable<ScrollHint> {
public:
    enum Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Ref<ScrollView> view;
    std::array<Ref<Node>, 4> markers;  // by Edge

    // Whether the content goes on past the edge.
    bool MoreBeyond(Edge edge) const;

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void LateUpdate(float deltaSeconds) override;
};

}  // namespace Orvane
