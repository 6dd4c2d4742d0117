/*
 * Extends the digit box so that a finished stroke is reported once, while copies of the lines stay
 * on view. Lifting the pointer and ending a drag both lead to ReportNewDrawing, where reported_
 * stops the second from repeating the first. The ink is copied before the drawing is read and the
 * owner called.
 */
#include "screens/TeachBox.h"

#include "platform/scene/Instantiate.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void TeachBox::Clear() {
    clearDrawing.Cancel();
    ClearDrawing();
    ClearDigit();
    DropInk();
}

// A new digit starts where the old ink goes; a further stroke of the same digit
// still has the box's own lines to show.
void TeachBox::OnPointerDown(const PointerEventData& event) {
    if (lineRenderers.empty()) DropInk();
    NumberBox::OnPointerDown(event);
}

void TeachBox::OnPointerUp(const PointerEventData& event) {
    NumberBox::OnPointerUp(event);
    ReportNewDrawing();
}

void TeachBox::OnEndDrag(const PointerEventData& event) {
    NumberBox::OnEndDrag(event);
    ReportNewDrawing();
}

void TeachBox::ReportNewDrawing() {
    if (!currentData || currentData == reported_) return;
    reported_ = currentData;
    KeepInk();
    if (!onDrawing) return;
    const DigitReader::Reading reading = ReadDrawing();
    onDrawing(DigitStrokes(), reading.digit, DigitReader::BothSure(reading));
}

void TeachBox::KeepInk() {
    // The box's lines cover every stroke of the digit so far, so after a second stroke the earlier
    // copy must go or the first stroke would be there twice.
    DropInk();
    for (const Ref<UILineRenderer>& line : lineRenderers) {
        const UILineRenderer* renderer = line.Get();
        if (!renderer) continue;
        Node& copy = Instantiate(renderer->GetNode(), GetNode());
        copy.name = "Ink";
        ink_.emplace_back(copy);
    }
}

void TeachBox::DropInk() {
    for (const Ref<Node>& node : ink_)
        if (Node* ink = node.Get()) Destroy(*ink);
    ink_.clear();
}

void TeachBox::Describe(nlohmann::json& state) const {
    NumberBox::Describe(state);
    state["ink"] = ink_.size();
}

}  // namespace Orvane
