#pragma once

#include "platform/core/Color.h"
#include "platform/core/GameClock.h"
#include "platform/core/Ref.h"
#include "platform/scene/Application.h"
#include "platform/scene/FingerprintCanvas.h"
#include "platform/scene/InputEvent.h"
#include "platform/scene/Node.h"
#include "platform/scene/PointerRouter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace Orvane {

class Component;

// The running app as a runtime sees it: scenes by index, a persistent root that
// survives scene changes, the game clock, input routing, the frame's work and
// drawing. Each frame: events, then Frame (pending scene load, Start, Update,
// routines, LateUpdate, destruction), then Draw when NeedsDraw says the
// picture would change: a frame whose drawing would repeat the last one
// exactly is skipped, so an idle screen costs next to nothing.
class Stage final : public Application {
public:
    using SceneBuilder = std::function<void(Node& sceneRoot)>;

    Stage();
    ~Stage() override;

    // Scenes: builders indexed in order of registration.
    int AddScene(SceneBuilder builder);
    // Replaces the scene at the start of the next frame; an unknown index is logged and ignored.
    void LoadScene(int index);
    int CurrentSceneIndex() const { return sceneIndex_; }
    std::function<void(int sceneIndex)> onSceneLoaded;

    Node& SceneRoot() const { return *sceneRoot_; }
    Node& PersistentRoot() const { return *persistentRoot_; }
    void DontDestroyOnLoad(Node& node) { node.SetParent(*persistentRoot_); }

    // Depth-first over the persistent root, then the scene.
    Node* Find(std::string_view name) const;
    Node* FindWithTag(std::string_view tag) const;

    GameClock& Clock() { return clock_; }
    const GameClock& Clock() const { return clock_; }
    // False for every key while a key holder lives.
    bool GetKeyDown(KeyEvent::Key key) const { return !keyHolder_ && keysDown_.contains(key); }
    // Until holder goes, no key reaches anyone: a full-screen overlay above the
    // scenes (the reward clip) keeps the back key from the dialogs and the
    // scene under it.
    void HoldKeys(Component& holder);
    Vector2 ScreenSize() const { return screenSize_; }
    float PixelRatio() const { return pixelRatio_; }
    // Screen and world coincide: logical pixels, y up, origin bottom-left.
    Vector2 ScreenToWorld(Vector2 screen) const { return screen; }

    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    void Quit() { wantsQuit_ = true; }
    void StopAllTweens();
    // Draws the next frame even if its drawing looks the same: for a component
    // whose Draw shows something that is not in its fields (a picture that
    // arrives later, say).
    void Invalidate() { drawn_.reset(); }

    Color clearColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Application
    void Resize(Vector2 logicalSize, float pixelRatio) override;
    void Pointer(const PointerEvent& event) override;
    void Key(const KeyEvent& event) override;
    void Frame(float deltaSeconds) override;
    // Paints the tree into a fingerprint (text measured by `measure`, usually
    // the runtime's canvas) and compares it with the last Draw.
    bool NeedsDraw(Canvas& measure) override;
    void Draw(Canvas& canvas) override;
    int TargetFrameRate() const override { return targetFrameRate_; }
    bool WantsQuit() const override { return wantsQuit_; }

private:
    friend void Destroy(Node&);
    friend void Destroy(Component&);

    std::unique_ptr<Node> MakeRoot(std::string name);
    void LoadPendingScene();
    void StartAndUpdate(float deltaSeconds);
    void LateUpdate(float deltaSeconds);
    void DestroyQueued();
    std::vector<Ref<Component>> LiveComponents() const;
    void Paint(Canvas& canvas) const;

    std::vector<SceneBuilder> scenes_;
    std::unique_ptr<Node> persistentRoot_;
    std::unique_ptr<Node> sceneRoot_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    GameClock clock_;
    PointerRouter pointers_;
    std::set<KeyEvent::Key> keysDown_;
    Ref<Component> keyHolder_;
    std::vector<Ref<Node>> nodesToDestroy_;
    std::vector<Ref<Component>> componentsToDestroy_;
    Vector2 screenSize_{1280.0f, 800.0f};
    float pixelRatio_ = 1.0f;
    int targetFrameRate_ = 60;
    bool wantsQuit_ = false;
    FingerprintCanvas::MeasureCache measured_;
    std::optional<std::uint64_t> drawn_;    // fingerprint of the last drawing, if known
    std::optional<std::uint64_t> checked_;  // the one NeedsDraw found, for the Draw that follows
};

}  // namespace Orvane
