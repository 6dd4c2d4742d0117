#pragma once

#include "platform/scene/Node.h"

#include <memory>
#include <string>

namespace Orvane {

// Templates of the shell's own dialogs: the OK message, the yes/no question,
// the rate request and the quit question. Node names (the automation contract): "OkButton",
// "YesButton", "NoButton", "Title", "Message".
class ShellDialogs {
public:
    ShellDialogs() = delete;

    static std::unique_ptr<Node> Ok();
    // A message with a title and one OK button under the template name `name`:
    // a dialog that says something needs no builder of its own.
    static std::unique_ptr<Node> Message(std::string name, std::string title, std::string message);
    static std::unique_ptr<Node> YesNo();
    static std::unique_ptr<Node> Rate();
    static std::unique_ptr<Node> QuitGame();
    // "TeachOfferDialog": NoButton is "Later", YesButton opens the teaching screen; its
    // message is the one after a lesson, firstStartMessage the one before any.
    static std::unique_ptr<Node> TeachOffer();
};

}  // namespace Orvane
