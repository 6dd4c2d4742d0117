/*
 * Hands out line objects and takes them back, so that strokes can reuse nodes. Awake registers the
 * pool and premakes a few; Push parks a node, and GetPooledObject detaches the latest one and
 * passes its ownership to the caller.
 */
#include "recognition/LinePooler.h"

#include "platform/core/Log.h"
#include "platform/scene/Instantiate.h"

namespace Orvane {

Ref<LinePooler> LinePooler::instance;

void LinePooler::Awake() {
    instance = *this;
    pooledObjects.clear();
    if (!objectTemplate) {
        Log("LinePooler: no line template set on " + GetNode().PathFromRoot());
        return;
    }
    for (int i = 0; i < PREMADE; ++i) Push(GetNode().AddChild(CloneTree(*objectTemplate)));
}

void LinePooler::OnDestroy() {
    // A later pool's Awake may have replaced instance already; that entry must survive this one's
    // end.
    if (instance.Get() == this) instance.Reset();
}

std::unique_ptr<Node> LinePooler::GetPooledObject() {
    while (!pooledObjects.empty()) {
        Node* top = pooledObjects.back().Get();
        pooledObjects.pop_back();
        if (!top) continue;  // destroyed while idle
        std::unique_ptr<Node> obj = top->DetachFromParent();
        obj->SetActive(true);
        return obj;
    }
    if (!objectTemplate) return std::make_unique<Node>("Line");
    return CloneTree(*objectTemplate);
}

void LinePooler::Push(Node& obj) {
    obj.SetActive(false);
    obj.SetParent(GetNode());
    pooledObjects.emplace_back(obj);
}

}  // namespace Orvane
