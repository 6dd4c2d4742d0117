#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Text.h"

namespace Orvane {

// Shows a text that holds tab-separated columns (the bench's ranked lists) in
// another label, each tab widened to spaces, since the font has no tab glyph.
class ListView : public Cloneable<ListView> {
public:
    static constexpr const char* TAB_AS = "   ";

    Ref<Text> source;
    Ref<Text> shown;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(source);
        map.Remap(shown);
    }

protected:
    void LateUpdate(float) override;

private:
    std::string copied_;
};

}  // namespace Orvane
