#pragma once

#include "platform/scene/Cloneable.h"
#include "recognition/CanonicalDigit.h"
#include "recognition/NumberBox.h"

#include <functional>
#include <optional>
#include <vector>

namespace Orvane {

// The digit box of the teaching screen: an answer box that reads with the
// packaged patterns alone, and tells its owner after every stroke end the
// strokes of the digit so far and what they were read as (-1: no digit). It
// keeps showing the child's own ink of the digit read (where an answer box
// would show the digit typeset), so that the screen can set what it was read
// as beside it; the next digit written replaces the ink.
class TeachBox final : public Cloneable<TeachBox, NumberBox> {
public:
    TeachBox() { readsOwnPatterns = false; }

    // `sure`: both readers agree on `read`, confidently (DigitReader::BothSure).
    std::function<void(const CanonicalDigit::Strokes& drawing, int read, bool sure)> onDrawing;

    // Forgets the digit shown, so the box looks untouched again.
    void Clear();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    // The kept strokes' lines ("Ink"), as many as the strokes of the digit read.
    std::size_t InkStrokes() const { return ink_.size(); }

    void Describe(nlohmann::json& state) const override;

private:
    // A stroke that ended gave the box new features; a lift that ended nothing did not.
    void ReportNewDrawing();
    // Copies of the digit's lines, which stay when the box gives its own back to the pool.
    void KeepInk();
    void DropInk();

    std::optional<NumberData> reported_;
    std::vector<Ref<Node>> ink_;
};

}  // namespace Orvane
