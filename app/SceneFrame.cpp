/*
 * Assembles the parts that scenes have in common, in a tree the frame owns until AttachTo. The
 * constructor makes the root with its controller, configuration, JobWorker and canvas; the scene
 * then adds its content through Canvas and Card; AttachTo puts the dialogs and the notice on top
 * and gives the tree away. The templates are held by reference, so they have to outlive the frame.
 */
#include "app/SceneFrame.h"

#include "app/ShellTemplates.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/dialogs/DialogPreview.h"
#include "platform/scene/Instantiate.h"
#include "platform/widgets/Image.h"
#include "rewards/JobWorker.h"
#include "shell/ConfigController.h"
#include "shell/ConfigSettings.h"
#include "shell/DialogController.h"
#include "shell/PlaceholderController.h"

namespace Orvane {
namespace {

void AddConfiguration(Node& root) {
    const ConfigSettings settings = ConfigSettings::Load();
    ConfigController& holder = root.CreateChild("Config").AddComponent<ConfigController>();
    holder.rootUrl = settings.rootUrl;
    holder.versionAPI = settings.versionAPI;
    holder.config = settings.config;
}

}  // namespace

SceneFrame::SceneFrame(std::string name, const ShellTemplates& templates, Music::Type music,
                       std::unique_ptr<BaseController> controllerOfScene)
    : root_(std::make_unique<Node>(std::move(name))), templates_(templates) {
    if (!controllerOfScene) controllerOfScene = std::make_unique<PlaceholderController>();
    // AddComponent takes the controller over and returns a more general reference; the cast holds
    // because the object was passed in as a BaseController.
    auto& controller = static_cast<BaseController&>(root_->AddComponent(std::move(controllerOfScene)));
    controller.gameMaster = templates.GameMasterTemplate();
    controller.music = music;
    AddConfiguration(*root_);
    // Before any task list of the scene starts.
    root_->CreateChild("JobWorker").AddComponent<JobWorker>();
    canvas_ = &Widgets::ScreenCanvas(*root_, "Canvas");
    Widgets::Backdrop(*canvas_, Theme::BACKGROUND);
}

// The shadow is a sibling made before the card, of the same size but SHADOW_OFFSET lower, so a
// strip of it shows below the card. Moving or resizing the returned card later leaves the shadow
// as it was.
Node& SceneFrame::Card(float width, float height) const {
    Node& shadow = canvas_->CreateChild("CardShadow");
    shadow.sizeDelta = {width, height};
    shadow.anchoredPosition = {0.0f, -Theme::SHADOW_OFFSET};
    Image& shadowImage = shadow.AddComponent<Image>();
    shadowImage.color = Theme::SHADOW.WithAlpha(0.1f);
    shadowImage.cornerRadius = Theme::PANEL_RADIUS;
    shadowImage.raycastTarget = false;

    Node& card = canvas_->CreateChild("Card");
    card.sizeDelta = {width, height};
    Image& image = card.AddComponent<Image>();
    image.color = Theme::SURFACE;
    image.cornerRadius = Theme::PANEL_RADIUS;
    image.raycastTarget = false;
    return card;
}

void SceneFrame::AttachTo(Node& sceneRoot) {
    // Dialogs cover the scene's content; the notice goes last, above everything.
    Node& dialogs = Widgets::Stretch(canvas_->CreateChild("Dialogs"));
    dialogs.AddComponent<DialogController>().baseDialogs = templates_.Dialogs().List();
    DialogPreview& preview = dialogs.AddComponent<DialogPreview>();
    for (const auto& dialog : templates_.Dialogs().All()) preview.templates.emplace_back(*dialog);
    Instantiate(templates_.ToastTemplate(), *canvas_);
    // This empties root_, so Root must not be used, nor AttachTo called again, after it.
    sceneRoot.AddChild(std::move(root_));
}

}  // namespace Orvane
