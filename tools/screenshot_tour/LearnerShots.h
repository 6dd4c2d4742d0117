#pragma once

#include "TourShot.h"

#include <vector>

namespace Orvane {

// The tour's pictures of several learners: the picker, the home header's
// learner chip, the grown-up gate part way and at its question, the learner
// settings with three learners, the picture step and a saved learner's file.
std::vector<TourShot> LearnerShots();

}  // namespace Orvane
