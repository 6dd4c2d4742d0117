#pragma once

#include "app/dialogs/DialogTemplates.h"
#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// The templates every scene shares: the persistent root (GameMaster with the
// players, the screen fader and the ad controller), the notice and the dialogs. Built once, kept while the
// scenes that copy them are registered.
class ShellTemplates {
public:
    ShellTemplates();

    const Node& GameMasterTemplate() const { return *gameMaster_; }
    const Node& ToastTemplate() const { return *toast_; }
    const DialogTemplates& Dialogs() const { return dialogs_; }

    static std::unique_ptr<Node> BuildGameMaster();
    static std::unique_ptr<Node> BuildToast();

private:
    std::unique_ptr<Node> gameMaster_;
    std::unique_ptr<Node> toast_;
    DialogTemplates dialogs_;
};

}  // namespace Orvane
