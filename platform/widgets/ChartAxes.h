#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/scene/Canvas.h"

#include <string>
#include <vector>

namespace Orvane {

// What the bar and the line chart share: a value axis from 0 up in round steps
// at the left, with a grid line and a label at every step and a title over the
// labels, and one slot per category along the bottom with its label under it.
// Where the labels of all slots do not fit, every n-th is shown, counted back
// from the last (the newest day or week stays labelled).
class ChartAxes {
public:
    std::vector<std::string> categories;  // one per slot, left to right
    std::string valueTitle;               // over the value labels ("min", "%"); empty: none
    std::string valueSuffix;              // after each value label
    // The axis' top; 0: the largest value rounded up to a whole step, at least `smallestTop`.
    float top = 0.0f;
    float smallestTop = 1.0f;
    float fontSize = 20.0f;
    Color ink{0.18f, 0.19f, 0.26f, 1.0f};
    Color grid{0.85f, 0.87f, 0.9f, 1.0f};

    // Where the data go, in the chart's drawing frame (y down).
    struct Plot {
        Rect area;
        float top = 1.0f;    // the value at the area's top edge
        float step = 1.0f;   // between grid lines
        int labelEvery = 1;  // a category label on every n-th slot
    };

    // The plot in a chart `size` big whose data reach `largest`, leaving
    // `below` under the category labels (a legend).
    Plot LayOut(Canvas& canvas, Vector2 size, float largest, float below = 0.0f) const;
    void Draw(Canvas& canvas, const Plot& plot) const;

    int Slots() const { return static_cast<int>(categories.size()); }
    float SlotWidth(const Plot& plot) const;
    float SlotCenter(const Plot& plot, int slot) const;
    float ValueY(const Plot& plot, float value) const;
    TextStyle LabelStyle(TextAlign align) const { return {fontSize, false, ink, align}; }

    // A step of 1, 2 or 5 times a power of ten that reaches `largest` in at most `steps` steps.
    static float RoundStep(float largest, int steps);

private:
    static constexpr int MAX_STEPS = 4;

    std::string ValueLabel(float value, float step) const;
    int LabelEvery(Canvas& canvas, float slotWidth) const;
};

}  // namespace Orvane
