#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

#include <string>
#include <vector>

namespace Orvane {

// The speaker icon beside an instruction or on a dialog: a press says the
// texts again. A dialog holding one says them as it opens.
class ReadAloudButton final : public Cloneable<ReadAloudButton> {
public:
    Ref<Button> button;
    // Scene data: the labels read, in order, and a fixed text said after them
    // (an instruction with no label of its own).
    std::vector<Ref<Text>> texts;
    std::string extra;

    // What a press says: the labels' texts and the fixed text, each ending a sentence.
    std::string Words() const;
    void Say() const;

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
};

}  // namespace Orvane
