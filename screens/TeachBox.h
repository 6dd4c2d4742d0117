#pragma once

#include "platform/scene/Cloneable.h"
#include "recognition/CanonicalDigit.h"
#include "recognition/NumberBox.h"

#include <functional>
#include <optional>

namespace Orvane {

// The digit box of the teaching screen: an answer box that reads with the
// packaged patterns alone, and tells its owner after every stroke end the
// strokes of the digit so far and what they were read as (-1: no digit).
class TeachBox final : public Cloneable<TeachBox, NumberBox> {
public:
    TeachBox() { readsOwnPatterns = false; }

    std::function<void(const CanonicalDigit::Strokes& drawing, int read)> onDrawing;

    // Forgets the digit shown, so the box looks untouched again.
    void Clear();

    void OnPointerUp(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    // A stroke that ended gave the box new features; a lift that ended nothing did not.
    void ReportNewDrawing();

    std::optional<NumberData> reported_;
};

}  // namespace Orvane
