#include "screens/TeachBox.h"

namespace Orvane {

void TeachBox::Clear() {
    clearDrawing.Cancel();
    ClearDrawing();
    ClearDigit();
    if (numberText) {
        numberText->text.clear();
        numberText->GetNode().SetActive(false);
    }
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
    if (onDrawing) onDrawing(DigitStrokes(), CheckNumber());
}

}  // namespace Orvane
