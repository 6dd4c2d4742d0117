/*
 * Turns a node, and its subtree on request, into JSON. Describe gathers the node's own facts, lets
 * its components add theirs, then recurses into the children. Rectangles are converted from y-up
 * world space to a y-down canvas on the way.
 */
#include "platform/scene/NodeState.h"

#include "platform/scene/Component.h"
#include "platform/scene/IDragHandler.h"
#include "platform/scene/IPointerHandler.h"
#include "platform/scene/Node.h"

#include <nlohmann/json.hpp>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>

namespace Orvane {
namespace {

using Json = nlohmann::json;

std::string TypeName(const Component& component) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. A non-zero status
    // falls back to the raw type name.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    std::string readable = status == 0 && name ? name.get() : typeid(component).name();
    if (readable.starts_with("Orvane::")) readable.erase(0, 8);
    return readable;
}

// Whether a press or drag on the node reaches a handler of its own.
bool Pressable(const Node& node) {
    // Looks at this node alone: a label inside a button gives false, although PointerRouter would
    // climb from the label to the button.
    for (const auto& component : node.Components()) {
        const bool handles = dynamic_cast<const IPointerHandler*>(component.get()) ||
                             dynamic_cast<const IDragHandler*>(component.get());
        if (handles && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

Rect NodeState::CanvasRect(const Node& node, float canvasHeight) {
    const Rect local = node.LocalRect();
    // Starts from the opposite extremes, so the first corner sets both bounds.
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // Takes four corners, because after a rotation any of them may be the outermost.
    for (Vector2 corner : {local.Min(), local.Max(), Vector2{local.x, local.y + local.height},
                           Vector2{local.x + local.width, local.y}}) {
        const Vector2 world = node.LocalToWorld(corner);
        // Flips y: on a canvas 600 high, world y 500 becomes 100.
        const Vector2 canvas{world.x, canvasHeight - world.y};
        low = {std::min(low.x, canvas.x), std::min(low.y, canvas.y)};
        high = {std::max(high.x, canvas.x), std::max(high.y, canvas.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Json NodeState::Describe(const Node& node, float canvasHeight, bool withChildren) {
    const Rect rect = CanvasRect(node, canvasHeight);
    Json state{{"name", node.name},
               {"path", node.PathFromRoot()},
               {"active", node.ActiveInHierarchy()},
               {"rect", {rect.x, rect.y, rect.width, rect.height}},
               {"pressable", Pressable(node)},
               {"components", Json::array()}};
    for (const auto& component : node.Components()) {
        Json described{{"type", TypeName(*component)}, {"enabled", component->Enabled()}};
        // Writes into the object that already holds "type" and "enabled", so a component must
        // leave those keys alone.
        component->Describe(described);
        state["components"].push_back(std::move(described));
    }
    // Without the request the "children" key is absent; with it, a leaf has an empty array.
    if (withChildren) {
        state["children"] = Json::array();
        for (const auto& child : node.Children())
            state["children"].push_back(Describe(*child, canvasHeight, true));
    }
    return state;
}

}  // namespace Orvane
