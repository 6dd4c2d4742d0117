#pragma once

#include "recognition/TrajectoryModel.h"

namespace Orvane {

// The packaged second opinion (the text resource "trajectory-model"), read
// through the installed resource service once per resource location and
// shared by every box. A missing or damaged model is logged once, with what is
// wrong with it, and the boxes read with the template matcher alone.
class SecondOpinion {
public:
    static constexpr const char* RESOURCE = "trajectory-model";

    // Null when the model could not be read.
    static const TrajectoryModel* Packaged();
};

}  // namespace Orvane
