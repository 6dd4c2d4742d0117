#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "recognition/NumberData.h"
#include "recognition/bench/BenchPointer.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvane {

// A single-stroke recogniser over the raw samples (no smoothing) against every
// packaged pattern, unequal groups earning a share by nearest entries. Reports go to the log.
class MathGame2 : public Cloneable<MathGame2> {
public:
    Ref<BenchPointer> pointer;
    std::vector<Vector2> points;
    std::optional<NumberData> currentData;

    // Logs "Eval <name> :<score>" per pattern, then "The number is: <best name>"; returns it.
    std::string CheckNumber() const;

    void RemapReferences(const CloneMap& map) override { map.Remap(pointer); }

protected:
    void Update(float) override;
};

}  // namespace Orvane
