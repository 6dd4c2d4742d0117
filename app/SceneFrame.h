#pragma once

#include "shell/BaseController.h"
#include "shell/Music.h"

#include <memory>
#include <string>

namespace Orvane {

class Node;
class ShellTemplates;

// What every scene starts from: a screen canvas on the backdrop colour, the
// scene controller (persistent root and music), the remote configuration, the
// achievements' JobWorker, the dialog controller with every dialog template,
// and the notice. The scene is
// built detached and joins the stage whole, so every field is set before its
// components are created.
class SceneFrame {
public:
    // The scene's controller goes on its root; scenes without their own get the common start-up only.
    SceneFrame(std::string name, const ShellTemplates& templates, Music::Type music,
               std::unique_ptr<BaseController> controller = nullptr);

    Node& Root() const { return *root_; }
    Node& Canvas() const { return *canvas_; }
    // A white card with a shadow in the middle of the screen.
    Node& Card(float width, float height) const;
    // Moves the finished scene under the stage's scene root.
    void AttachTo(Node& sceneRoot);

private:
    std::unique_ptr<Node> root_;
    Node* canvas_ = nullptr;
    const ShellTemplates& templates_;
};

}  // namespace Orvane
