/*
 * Owns two node trees, the current scene and one that outlives scene changes, and drives both.
 * Frame loads a pending scene, starts and updates components, runs the late updates, and only then
 * destroys what was queued. Each pass works on a list of Refs gathered beforehand, so callbacks
 * may change the trees meanwhile. NeedsDraw and Draw share one painting routine, and a fingerprint
 * of its result tells whether the picture has changed.
 */
#include "platform/scene/Stage.h"

#include "platform/core/Log.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeLife.h"
#include "platform/scene/TreePainter.h"

#include <functional>
#include <utility>

namespace Orvane {
namespace {

// An inactive node cuts off its whole subtree. Disabled components are still collected, so callers
// check live_ where it matters.
void CollectActive(Node& node, std::vector<Ref<Component>>& out) {
    if (!node.ActiveSelf()) return;
    for (auto& component : node.Components()) out.emplace_back(*component);
    for (auto& child : node.Children()) CollectActive(*child, out);
}

// Inactive nodes are searched too, a parent before its children.
Node* FindInTree(Node& root, const std::function<bool(const Node&)>& match) {
    if (match(root)) return &root;
    for (auto& child : root.Children())
        if (Node* found = FindInTree(*child, match)) return found;
    return nullptr;
}

}  // namespace

Stage::Stage() {
    persistentRoot_ = MakeRoot("Persistent");
    sceneRoot_ = MakeRoot("Scene");
    persistentRoot_->stage_ = this;
    sceneRoot_->stage_ = this;
}

Stage::~Stage() {
    // Done while the stage is still whole, since OnDisable and OnDestroy may call back into it.
    NodeLife::Teardown(*sceneRoot_);
    NodeLife::Teardown(*persistentRoot_);
}

std::unique_ptr<Node> Stage::MakeRoot(std::string name) {
    auto root = std::make_unique<Node>(std::move(name));
    // Equal anchors add no stretch, so the size is sizeDelta itself, and the zero pivot puts the
    // root's origin at the bottom-left of the screen.
    root->anchorMin = root->anchorMax = root->pivot = {0.0f, 0.0f};
    root->sizeDelta = screenSize_;
    return root;
}

int Stage::AddScene(SceneBuilder builder) {
    scenes_.push_back(std::move(builder));
    return static_cast<int>(scenes_.size()) - 1;
}

void Stage::LoadScene(int index) {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) {
        Log("LoadScene: no scene " + std::to_string(index));
        return;
    }
    // Only noted here, so the calling component outlives its own call. A later request before the
    // load replaces this one.
    pendingScene_ = index;
}

void Stage::LoadPendingScene() {
    if (pendingScene_ < 0) return;
    // Cleared before the builder and the callbacks run, so a LoadScene made by them is kept for
    // the next load.
    int index = std::exchange(pendingScene_, -1);
    pointers_.Clear();
    // From here until the new root is moved in, sceneRoot_ is null; a builder must not call
    // anything on the stage that reads it.
    std::unique_ptr<Node> old = std::move(sceneRoot_);
    // Built off the stage, so every component is fully set up before it wakes.
    std::unique_ptr<Node> fresh = MakeRoot("Scene");
    scenes_[static_cast<std::size_t>(index)](*fresh);
    sceneRoot_ = std::move(fresh);
    // The new root is already in place, so a search made from an old component's OnDestroy finds a
    // valid tree.
    NodeLife::Teardown(*old);
    old.reset();
    sceneIndex_ = index;
    // Joining the stage comes last; Sync then wakes the finished tree in one walk.
    sceneRoot_->stage_ = this;
    NodeLife::Sync(*sceneRoot_);
    if (onSceneLoaded) onSceneLoaded(index);
}

Node* Stage::Find(std::string_view name) const {
    auto byName = [name](const Node& node) { return node.name == name; };
    if (Node* found = FindInTree(*persistentRoot_, byName)) return found;
    return FindInTree(*sceneRoot_, byName);
}

Node* Stage::FindWithTag(std::string_view tag) const {
    auto byTag = [tag](const Node& node) { return node.tag == tag; };
    if (Node* found = FindInTree(*persistentRoot_, byTag)) return found;
    return FindInTree(*sceneRoot_, byTag);
}

void Stage::StopAllTweens() {
    std::vector<Ref<Component>> all;
    CollectActive(*sceneRoot_, all);
    CollectActive(*persistentRoot_, all);
    for (auto& component : all)
        if (component) component->StopAllTweens();
}

void Stage::Resize(Vector2 logicalSize, float pixelRatio) {
    screenSize_ = logicalSize;
    pixelRatio_ = pixelRatio;
    sceneRoot_->sizeDelta = logicalSize;
    persistentRoot_->sizeDelta = logicalSize;
    measured_.clear();  // another pixel ratio may round glyphs differently
    Invalidate();
}

void Stage::Pointer(const PointerEvent& event) {
    // Events have y pointing down: at a screen height of 600, y 50 becomes 550.
    Vector2 world{event.position.x, screenSize_.y - event.position.y};
    // The persistent root goes last, so it is hit before the scene, matching the order in Paint.
    pointers_.Route(event.type, event.pointerId, world, {sceneRoot_.get(), persistentRoot_.get()});
}

void Stage::Key(const KeyEvent& event) {
    // Releases are not recorded. Frame empties the set at its end, so it holds the keys pressed
    // since the previous frame.
    if (event.pressed) keysDown_.insert(event.key);
}

void Stage::HoldKeys(Component& holder) { keyHolder_ = holder; }

void Stage::Frame(float deltaSeconds) {
    clock_.Advance(deltaSeconds);
    // Ahead of the updates, so a new scene gets its Start and first Update in this same frame.
    LoadPendingScene();
    StartAndUpdate(clock_.DeltaTime());
    LateUpdate(clock_.DeltaTime());
    DestroyQueued();
    keysDown_.clear();
}

std::vector<Ref<Component>> Stage::LiveComponents() const {
    std::vector<Ref<Component>> components;
    CollectActive(*sceneRoot_, components);
    CollectActive(*persistentRoot_, components);
    return components;
}

void Stage::StartAndUpdate(float deltaSeconds) {
    // Components that join during this pass wait for the next frame.
    auto components = LiveComponents();
    // A separate loop, so the Start calls are through before the first Update. live_ is read at
    // each turn, because an earlier Start may have disabled a later component.
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (component && component->live_ && !component->started_) {
            component->started_ = true;
            component->Start();
        }
    }
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (component && component->live_ && component->started_) component->Update(deltaSeconds);
    }
    // Asks for an active node rather than live_, so the routines of a disabled component go on, as
    // in NodeLife::Sync.
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (component && component->GetNode().ActiveInHierarchy())
            component->AdvanceRoutines(deltaSeconds, clock_.Frame());
    }
}

void Stage::LateUpdate(float deltaSeconds) {
    // A fresh list: a component that joined during the updates can get LateUpdate now, before its
    // Start.
    for (auto& ref : LiveComponents()) {
        Component* component = ref.Get();
        if (component && component->live_) component->LateUpdate(deltaSeconds);
    }
}

void Stage::DestroyQueued() {
    // OnDestroy may queue more; keep going until nothing is left.
    while (!nodesToDestroy_.empty() || !componentsToDestroy_.empty()) {
        // Swapped out, so that callbacks can queue more without disturbing the list being walked.
        auto components = std::exchange(componentsToDestroy_, {});
        for (auto& ref : components) {
            Component* component = ref.Get();
            if (!component) continue;
            Node& node = component->GetNode();
            NodeLife::Teardown(*component);
            // Searched by pointer after the teardown, as OnDestroy may have changed the list.
            // Erasing the entry deletes the component.
            std::erase_if(node.components_, [component](auto& owned) { return owned.get() == component; });
        }
        auto nodes = std::exchange(nodesToDestroy_, {});
        for (auto& ref : nodes) {
            Node* node = ref.Get();
            if (!node) continue;  // went with an ancestor
            NodeLife::Teardown(*node);
            // The returned owner is dropped at once, which deletes the node and its subtree.
            node->DetachFromParent();
        }
    }
}

bool Stage::NeedsDraw(Canvas& measure) {
    FingerprintCanvas fingerprint(measure, measured_);
    Paint(fingerprint);
    checked_ = fingerprint.Value();
    return checked_ != drawn_;
}

// Draw uses up the fingerprint of the preceding check. A second Draw without a new check leaves
// drawn_ empty, so the next NeedsDraw answers true.
void Stage::Draw(Canvas& canvas) {
    Paint(canvas);
    // Drawn without a check first, its fingerprint is unknown.
    drawn_ = std::exchange(checked_, std::nullopt);
}

void Stage::Paint(Canvas& canvas) const {
    canvas.Clear(clearColor);
    canvas.Save();
    // Together with the scale this turns y upwards: at a height of 600, y 0 lands on canvas row
    // 600 and y 600 on row 0.
    canvas.Translate({0.0f, screenSize_.y});
    canvas.Scale({1.0f, -1.0f});
    const Rect screen{0.0f, 0.0f, screenSize_.x, screenSize_.y};
    PaintTree(*sceneRoot_, canvas, screen);
    PaintTree(*persistentRoot_, canvas, screen);
    canvas.Restore();
}

}  // namespace Orvane
