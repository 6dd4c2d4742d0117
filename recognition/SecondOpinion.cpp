#include "recognition/SecondOpinion.h"

#include "platform/core/Log.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"

#include <map>
#include <memory>
#include <string>

namespace Orvane {

const TrajectoryModel* SecondOpinion::Packaged() {
    // Per location, so tests that install their own resources get theirs; an
    // entry that holds null is a model already found unusable (and logged).
    static std::map<std::string, std::unique_ptr<const TrajectoryModel>> loaded;
    const ResourceReader& resources = Services::Resources();
    // A model still arriving is looked for again next time, neither kept nor reported missing.
    if (resources.Arriving()) return nullptr;
    const std::string location = resources.Location(RESOURCE);
    if (const auto found = loaded.find(location); found != loaded.end()) return found->second.get();
    std::unique_ptr<const TrajectoryModel>& model = loaded[location];
    const Result<std::string> text = resources.ReadText(RESOURCE);
    Result<TrajectoryModel> parsed =
        text ? TrajectoryModel::Parse(*text) : Result<TrajectoryModel>(Error{text.ErrorMessage()});
    if (parsed) {
        model = std::make_unique<const TrajectoryModel>(std::move(*parsed));
    } else {
        Log("Second opinion: " + location + ": " + parsed.ErrorMessage() +
            "; digits are read by the template matcher alone");
    }
    return model.get();
}

}  // namespace Orvane
