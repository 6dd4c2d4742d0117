// Counts, on the lesson screen at each screen size, how many questions of the
// curriculum do not fit the question area and scroll; and renders there the
// written forms of questions answered with real handwriting drawn in by
// pointer events: one question of each layout (the divisions in both styles),
// the densest question of the curriculum, and wrong answers with their
// correct digits:
//   layout_gallery OUTPUT_DIR [UNIPEN_FILE]
#include "LessonGallery.h"

#include "course/Utils.h"
#include "lesson/GameController.h"
#include "lesson/LessonLoader.h"
#include "platform/core/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Orvane;
using Entry = LessonGallery::Entry;
using Screen = LessonGallery::Screen;

constexpr const char* DEFAULT_UNIPEN = ORVANE_SHARED_DATA_DIR "/pendigits-train.unipen";
const CommandLine::Grammar GRAMMAR{
    .program = "layout_gallery",
    .usage =
        "usage: layout_gallery OUTPUT_DIR [UNIPEN_FILE]\n"
        "  UNIPEN_FILE: the handwriting to answer with (default: the shared training file)\n",
    .minPositional = 1,
    .maxPositional = 2,
};

const Screen SCREENS[] = {
    {"phone", {390.0f, 844.0f}, 3.0f},       {"phone_sideways", {844.0f, 390.0f}, 3.0f},
    {"tablet", {1280.0f, 800.0f}, 2.0f},     {"tablet_upright", {800.0f, 1280.0f}, 2.0f},
    {"window", {1280.0f, 800.0f}, 1.0f},     {"window_1920", {1920.0f, 1080.0f}, 1.0f},
    {"small_phone", {360.0f, 640.0f}, 2.0f},
};

// The digits of `number` into the boxes "<name>_<col>", units first, from column `shift` on.
std::vector<Entry> Digits(const std::string& name, int number, int columns, int shift = 0) {
    std::vector<Entry> entries;
    for (int col = 0; col < columns; ++col, number /= 10)
        entries.push_back({name + "_" + std::to_string(col + shift), number % 10});
    return entries;
}

void Append(std::vector<Entry>& to, const std::vector<Entry>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Every question of the curriculum once per written form it can take.
template <class Visit>
void EachQuestion(Visit visit) {
    for (const auto& file : std::filesystem::directory_iterator(ORVANE_RESOURCE_DIR "/Topics")) {
        const std::string stem = file.path().stem().string();
        if (stem.rfind("topic", 0) != 0) continue;
        const std::string id = stem.substr(5);
        for (int lesson = 0; lesson < Utils::GetLessonCount(id); ++lesson) {
            for (const Question& q : LessonLoader::Load(id, lesson)) {
                for (int style : {0, 1}) {
                    const int type = QuestionLayout::ChooseType(q, style);
                    if (style == 1 && type < QuestionLayout::Division) continue;
                    visit(q, style, type);
                }
            }
        }
    }
}

// The question of the curriculum with the most cells, under the long-division
// style; and how many questions of the curriculum scroll on this screen, per layout.
Question Densest(const Screen& screen, const std::vector<UnipenReader::Digit>& digits) {
    LessonGallery gallery(screen, digits);
    Question densest;
    int most = 0;
    std::array<int, 4> total{}, scrolling{};
    const Vector2 area = gallery.AreaSize();
    gallery.Layout().GetNode().SetSize(area);
    EachQuestion([&](const Question& q, int style, int type) {
        TypeLayout& layout = *gallery.Layout().typeLayouts[type];
        layout.SetUpLayout(q);
        ++total[type];
        const Vector2 figure = layout.FigureSize();
        scrolling[type] += figure.x > area.x + 0.5f || figure.y > area.y + 0.5f;
        const int cells = layout.numOfCol * layout.doubleNumOfRow;
        if (style == 0 && (cells > most || (cells == most && q.A > densest.A))) {
            most = cells;
            densest = q;
        }
    });
    std::printf("| %s %gx%g @%g | %gx%g | %d of %d | %d of %d | %d of %d | %d of %d |\n", screen.name,
                screen.size.x, screen.size.y, screen.pixelRatio, area.x, area.y, scrolling[0], total[0],
                scrolling[1], total[1], scrolling[2], total[2], scrolling[3], total[3]);
    std::fprintf(stderr, "%s: densest question %d %s %d (%d half-cell rows x columns)\n", screen.name,
                 densest.A, OperationToString(densest.operation).c_str(), densest.B, most);
    return densest;
}

// The working of a long division, row by row from the top: each product
// under the digits it is taken from, then the difference with the next digit
// brought down.
std::vector<Entry> Working(const Question& q) {
    std::vector<Entry> entries;
    const std::string dividend = std::to_string(q.A);
    const int steps = Utils::GetLength(q.answer);
    const int lead = static_cast<int>(dividend.size()) - steps + 1;  // digits of the first partial dividend
    int partial = std::stoi(dividend.substr(0, lead));
    for (int i = 0; i < steps; ++i) {
        const int units = steps - 1 - i;  // the column of this step's units
        const int product = Utils::GetNumberAtIndex(q.answer, i) * q.B;
        Append(entries, Digits("Work_" + std::to_string(2 * i), product, Utils::GetLength(product), units));
        if (i + 1 == steps) break;
        partial = (partial - product) * 10 + (dividend[lead + i] - '0');
        Append(entries,
               Digits("Work_" + std::to_string(2 * i + 1), partial, Utils::GetLength(partial), units - 1));
    }
    return entries;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    const auto& given = line.Positional();
    std::string error;
    auto digits = UnipenReader::Load(given.size() == 2 ? given[1] : DEFAULT_UNIPEN, error);
    if (!digits) {
        std::fprintf(stderr, "layout_gallery: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path output = given[0];
    std::filesystem::create_directories(output);
    auto make = GameController::MakeQuestion;
    const Question sum = make(305, 48, Operation::Add);
    const Question product = make(123, 4, Operation::Mul);
    const Question longProduct = make(23, 45, Operation::Mul);
    const Question division = make(157, 12, Operation::Div);
    std::printf(
        "| screen | question area | basic | multiplication | long division | bracket division |\n"
        "|---|---|---|---|---|---|\n");
    bool ok = true;
    for (const Screen& screen : SCREENS) {
        const std::string suffix = std::string("_") + screen.name + ".png";
        auto shot = [&](const std::string& name, const Question& q, int style,
                        const std::vector<Entry>& entries, bool check) {
            LessonGallery gallery(screen, *digits);
            gallery.Show(q, style);
            gallery.Write(entries);
            if (check) gallery.Check(q);
            ok = gallery.Save(output / (name + suffix)) && ok;
        };
        shot("layout_sum", sum, 0, Digits("Answer", sum.answer, 3), false);
        shot("layout_product", product, 0, Digits("Answer", product.answer, 3), false);
        std::vector<Entry> multiplication = Digits("Work_0", 115, 3);
        Append(multiplication, Digits("Work_1", 92, 2, 1));
        Append(multiplication, Digits("Answer", longProduct.answer, 4));
        shot("layout_multiplication", longProduct, 0, multiplication, false);
        for (int style : {0, 1}) {
            std::vector<Entry> worked = Working(division);
            Append(worked, Digits("Quotient", division.answer, 2));
            worked.push_back({"Remainder_0", division.remainder});
            const std::string form = style == 0 ? "long" : "bracket";
            shot("layout_division_" + form, division, style, worked, false);
            // 13 written without its remainder: the remainder's units box shows the 1 it wanted.
            shot("layout_wrong_" + form, division, style, Digits("Quotient", division.answer, 2), true);
        }
        shot("layout_wrong_sum", sum, 0, {{"Answer_0", 3}, {"Answer_1", 4}, {"Answer_2", 3}}, true);

        const Question densest = Densest(screen, *digits);
        std::vector<Entry> full = Working(densest);
        Append(full, Digits("Quotient", densest.answer, Utils::GetLength(densest.answer)));
        Append(full, Digits("Remainder", densest.remainder, Utils::GetLength(densest.remainder)));
        for (int style : {0, 1}) {
            LessonGallery gallery(screen, *digits);
            gallery.Show(densest, style);
            const std::string form = style == 0 ? "long" : "bracket";
            ok = gallery.Save(output / ("layout_densest_" + form + "_start" + suffix)) && ok;
            gallery.Write(full);
            ok = gallery.Save(output / ("layout_densest_" + form + suffix)) && ok;
            gallery.Scroll({0.0f, 0.0f});
            ok = gallery.Save(output / ("layout_densest_" + form + "_scrolled" + suffix)) && ok;
        }
    }
    return ok ? 0 : 1;
}
