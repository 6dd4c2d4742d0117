#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

#include <string>
#include <vector>

namespace Orvane {

class Class;

// The title of a class on the course map.
class ClassItem final : public Cloneable<ClassItem> {
public:
    // Scene data: backSprites by class kind.
    Ref<Image> background;
    std::vector<std::string> backSprites;
    Ref<Text> nameTxt;  // the class's name, when the title has a label

    void Init(const Class& classInfo);

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace Orvane
