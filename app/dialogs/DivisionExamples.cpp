#include "app/dialogs/DivisionExamples.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"

#include <string>

namespace Orvane {
namespace {

constexpr float CELL_W = 30.0f;
constexpr float CELL_H = 38.0f;
constexpr float DIGIT = 32.0f;
constexpr float LINE = 3.0f;

// A grid of cells centred in the parent: column c, row r (from the top).
class Grid {
public:
    Grid(Node& parent, int columns, int rows)
        : parent_(parent), origin_{-columns * CELL_W / 2, rows * CELL_H / 2} {}

    // Digits written from column `column` on, one per cell.
    void Write(const std::string& digits, int column, int row, Color color = Theme::INK) const {
        for (std::size_t i = 0; i < digits.size(); ++i) {
            Node& cell = Widgets::Label(parent_, "Digit", std::string(1, digits[i]), DIGIT, color, true);
            cell.sizeDelta = {CELL_W, CELL_H};
            cell.anchoredPosition = Cell(column + static_cast<int>(i), row);
        }
    }
    // A line under row `row` from the left edge of `from` to the right edge of `to`.
    void Underline(int from, int to, int row) const {
        const Vector2 left = Cell(from, row);
        Bar({(left.x + Cell(to, row).x) / 2, left.y - CELL_H / 2}, {(to - from + 1) * CELL_W, LINE});
    }
    // A line left of column `column` from the top of `from` to the bottom of `to`.
    void Upright(int column, int from, int to) const {
        const Vector2 top = Cell(column, from);
        Bar({top.x - CELL_W / 2, (top.y + Cell(column, to).y) / 2}, {LINE, (to - from + 1) * CELL_H});
    }

private:
    Vector2 Cell(int column, int row) const {
        return {origin_.x + (column + 0.5f) * CELL_W, origin_.y - (row + 0.5f) * CELL_H};
    }
    void Bar(Vector2 centre, Vector2 size) const {
        Node& bar = parent_.CreateChild("Line");
        bar.sizeDelta = size;
        bar.anchoredPosition = centre;
        Image& image = bar.AddComponent<Image>();
        image.color = Theme::INK;
        image.cornerRadius = LINE / 2;
        image.raycastTarget = false;
    }

    Node& parent_;
    Vector2 origin_;
};

}  // namespace

//  84 | 4
//  8  |---
//  --  21
//   4
//   4
//   -
//   0
void DivisionExamples::LongDivision(Node& parent) {
    const Grid grid(parent, 5, 5);
    grid.Write("84", 0, 0);
    grid.Write("4", 3, 0);
    grid.Upright(3, 0, 1);
    grid.Underline(3, 4, 0);
    grid.Write("21", 3, 1, Theme::PRIMARY);
    grid.Write("8", 0, 1);
    grid.Underline(0, 1, 1);
    grid.Write("4", 1, 2);
    grid.Write("4", 1, 3);
    grid.Underline(0, 1, 3);
    grid.Write("0", 1, 4);
}

//     21
//    ---
//  4 )84
//     8
//     --
//      4
//      4
//      -
//      0
void DivisionExamples::BracketDivision(Node& parent) {
    const Grid grid(parent, 4, 6);
    grid.Write("21", 2, 0, Theme::PRIMARY);
    grid.Underline(2, 3, 0);
    grid.Upright(2, 1, 1);
    grid.Write("4", 0, 1);
    grid.Write("84", 2, 1);
    grid.Write("8", 2, 2);
    grid.Underline(2, 3, 2);
    grid.Write("4", 3, 3);
    grid.Write("4", 3, 4);
    grid.Underline(2, 3, 4);
    grid.Write("0", 3, 5);
}

}  // namespace Orvane
