#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/IDragHandler.h"
#include "platform/scene/Node.h"
#include "platform/widgets/UILineRenderer.h"

#include <vector>

namespace Orvane {

// The scratch pad beside a question: strokes are drawn and kept until
// ClearDrawing, and never recognised or read.
class DrawBox : public Cloneable<DrawBox>, public IDragHandler {
public:
    Ref<const Node> lineTemplate;  // a node with a UILineRenderer
    std::vector<Vector2> localPositions;
    std::vector<Ref<UILineRenderer>> lineRenderers;
    Ref<UILineRenderer> currentLine;

    void HandleDragStart(const PointerEventData& eventData);
    void HandleDragMove(const PointerEventData& eventData);
    void HandleDragEnd(const PointerEventData& eventData);
    // Removes every finished line; a line still being drawn stays.
    void ClearDrawing();

    // Lines start where the finger went down.
    float DragThreshold() const override { return 0.0f; }
    void OnBeginDrag(const PointerEventData& eventData) override { HandleDragStart(eventData); }
    void OnDrag(const PointerEventData& eventData) override { HandleDragMove(eventData); }
    void OnEndDrag(const PointerEventData& eventData) override { HandleDragEnd(eventData); }

    void Describe(nlohmann::json& state) const override;

private:
    void BeginLine(Vector2 position);
    void AddPosition(Vector2 position);
};

}  // namespace Orvane
