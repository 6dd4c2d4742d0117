#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

#include <memory>
#include <vector>

namespace Orvane {

// The scene's pool of polyline objects that every digit box draws its strokes
// with. Idle objects wait, inactive, as children of the pool's node and are
// reused last in, first out; the pool never shrinks and has no upper limit.
class LinePooler : public Cloneable<LinePooler> {
public:
    static constexpr int PREMADE = 3;

    // The pool of the running scene; null when the scene has none.
    static Ref<LinePooler> instance;

    Ref<const Node> objectTemplate;  // a node with a UILineRenderer
    std::vector<Ref<Node>> pooledObjects;

    // An object ready for use, detached: the caller parents it. A fresh copy of
    // the template when the pool is empty.
    std::unique_ptr<Node> GetPooledObject();
    // Takes an object back: deactivated and parented to the pool.
    void Push(Node& obj);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Orvane
