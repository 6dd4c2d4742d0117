/*
 * Carries learner files between the roster and the device's file service, and reports each outcome
 * through Tell. Learners makes and reads the bytes, while FileExchange only stores or fetches
 * them. The service is looked up for each call and may be absent, in which case Save and Add say
 * so and Offered returns an empty list.
 */
#include "screens/LearnerFileActions.h"

#include "learners/Learners.h"
#include "platform/core/Result.h"
#include "platform/services/FileExchange.h"
#include "platform/services/Services.h"
#include "platform/services/Translation.h"
#include "shell/DialogController.h"

#include <vector>

namespace Orvane {
namespace {

void Tell(const std::string& title, const std::string& message) {
    if (DialogController* dialogs = DialogController::instance.Get())
        dialogs->ShowOkDialog(title, message, nullptr, DialogShow::STACK_CURRENT);
}

FileExchange* Files() { return Services::Current().files; }

}  // namespace

void LearnerFileActions::Save(std::string_view learnerId) {
    FileExchange* files = Files();
    Result<std::string> bytes = Learners::Save(learnerId);
    if (!files || !bytes) {
        // The missing service is reported first: without it bytes may well be good and have no
        // error to show.
        Tell(Tr("Not saved"), files ? bytes.ErrorMessage() : Tr("This device cannot save files."));
        return;
    }
    Result<std::string> place = files->Save(Learners::FileName(learnerId), *bytes);
    if (place)
        Tell(Tr("Saved"), Format(Tr("The learner's file is in {0}"), {*place}));
    else
        Tell(Tr("Not saved"), place.ErrorMessage());
}

std::vector<std::string> LearnerFileActions::Offered() {
    FileExchange* files = Files();
    return files ? files->Offered(Learners::FILE_EXTENSION) : std::vector<std::string>{};
}

void LearnerFileActions::Add(std::string_view name) {
    FileExchange* files = Files();
    if (!files) {
        Tell(Tr("No learner added"), Tr("This device cannot open files."));
        return;
    }
    // The result arrives through the callback, which captures nothing and so does not need the
    // dialog that asked to be still there.
    files->Pick(Learners::FILE_EXTENSION, name, [](Result<std::string> bytes) {
        if (!bytes) {
            Tell(Tr("No learner added"), bytes.ErrorMessage());
            return;
        }
        Result<std::string> added = Learners::AddFromFile(*bytes);
        if (!added) {
            Tell(Tr("No learner added"), added.ErrorMessage());
            return;
        }
        // AddFromFile gives back the new learner's id, so the name for the message is looked up on
        // the roster.
        for (const Learner& learner : Learners::All())
            if (learner.id == *added) Tell(Tr("Learner added"), learner.name);
    });
}

}  // namespace Orvane
