#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/InkView.h"
#include "platform/widgets/Text.h"
#include "recognition/CanonicalDigit.h"
#include "shell/YesNoDialog.h"

namespace Orvane {

// "Is this your 7?": after a box misread the same digit a second time, the
// child's drawing beside the printed digit. Yes keeps the drawing as that
// digit (OwnPatterns::Confirm); No changes nothing. The answer already
// checked keeps its mark either way.
class MisreadDialog final : public Cloneable<MisreadDialog, YesNoDialog> {
public:
    Ref<InkView> drawing;
    Ref<Text> printed;

    // Opens the card for `strokes`, that the child meant as `digit`.
    static void Offer(int digit, const CanonicalDigit::Strokes& strokes);

    void Show() override;
    void OnYesClick() override;

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace Orvane
