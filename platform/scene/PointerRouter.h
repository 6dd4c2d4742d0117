#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/InputEvent.h"
#include "platform/scene/Node.h"
#include "platform/scene/PointerEventData.h"

#include <map>
#include <vector>

namespace Orvane {

// Routes pointer events (already in y-up screen space) to the handlers of the
// top-most hit node among the given roots, later roots being drawn on top.
class PointerRouter {
public:
    void Route(PointerEvent::Type type, int pointerId, Vector2 position, const std::vector<Node*>& roots);
    // Drops every pointer in progress (a scene change), ending drags quietly.
    void Clear() { pointers_.clear(); }

    // The top-most node under the position that the pointer can hit, or null.
    static Node* Raycast(Vector2 position, const std::vector<Node*>& roots);

private:
    struct Track {
        PointerEventData data;
        Ref<Node> hit;    // hit at the press
        Ref<Node> press;  // receives up and click
        Ref<Node> drag;   // receives the drag once it starts
        bool dragging = false;
    };

    void Press(Track& track, const std::vector<Node*>& roots);
    void Move(Track& track);
    void Release(Track& track, const std::vector<Node*>& roots, bool cancelled);

    std::map<int, Track> pointers_;
};

}  // namespace Orvane
