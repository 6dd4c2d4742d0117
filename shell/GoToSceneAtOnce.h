#pragma once

#include "platform/scene/Cloneable.h"

namespace Orvane {

// (The file is not named after the class: GoToScene.h and GotoScene.h would
// be one file on a case-insensitive file system.)
//
// Loads scene `index` at once, without fade or click: OnClick, which a button
// on the same node calls.
class GoToScene final : public Cloneable<GoToScene> {
public:
    int index = 0;

    void OnClick();

protected:
    void Start() override;
};

}  // namespace Orvane
