// Renders the written forms of questions at phone and tablet sizes, answered
// with real handwriting drawn in by pointer events: one question of each
// layout (the divisions in both styles), the densest question of the
// curriculum (found by scanning the topic files), and wrong answers marked
// with their correct digits:
//   layout_gallery OUTPUT_DIR [UNIPEN_FILE]
#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/lesson/BoxTemplates.h"
#include "app/lesson/LayoutTemplates.h"
#include "automation/AutomationRunner.h"
#include "course/Utils.h"
#include "layouts/QuestionLayout.h"
#include "lesson/GameController.h"
#include "lesson/LessonLoader.h"
#include "platform/core/CommandLine.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "platform/widgets/Image.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/UnipenReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Orvane;

constexpr const char* DEFAULT_UNIPEN = ORVANE_SHARED_DATA_DIR "/pendigits-train.unipen";
const CommandLine::Grammar GRAMMAR{
    .program = "layout_gallery",
    .usage =
        "usage: layout_gallery OUTPUT_DIR [UNIPEN_FILE]\n"
        "  UNIPEN_FILE: the handwriting to answer with (default: the shared training file)\n",
    .minPositional = 1,
    .maxPositional = 2,
};

// A screen to render for. The name ends up in the picture's file name and in the printed report;
// the area is given by hand because the gallery builds a bare card instead of the lesson scene.
struct Screen {
    const char* name;
    Vector2 size;
    float pixelRatio;
    Vector2 area;  // the question area, in reference units
};

// One digit written into a box: which box and what.
struct Entry {
    std::string box;
    int digit;
};

// The digits of `number` into the boxes "<name>_<col>", units first, from column `shift` on.
std::vector<Entry> Digits(const std::string& name, int number, int columns, int shift = 0) {
    std::vector<Entry> entries;
    // The remainder by 10 gives the units first, and the division drops them for the next turn.
    // Digits("Work_1", 92, 2, 1) gives Work_1_1 = 2 and Work_1_2 = 9. With more columns than
    // digits the extra boxes get 0.
    for (int col = 0; col < columns; ++col, number /= 10)
        entries.push_back({name + "_" + std::to_string(col + shift), number % 10});
    return entries;
}

void Append(std::vector<Entry>& to, const std::vector<Entry>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// A question board alone on a stage of its own, without the rest of the app. Call Show first, then
// Write, Check and Scroll as needed, then Save. The digits are kept by reference and must outlive
// the gallery.
class Gallery {
public:
    Gallery(const Screen& screen, const std::vector<UnipenReader::Digit>& digits)
        : digits_(digits), runtime_({screen.size, screen.pixelRatio, ORVANE_RESOURCE_DIR}) {
        // The scene builder keeps a reference to screen, so the scene is loaded within the
        // constructor, while the caller's screen is sure to exist.
        stage_.AddScene([this, &screen](Node& root) {
            Node& canvas = Widgets::ScreenCanvas(root, "Canvas");
            Widgets::Backdrop(canvas, Theme::BACKGROUND);
            boxes_.AddLinePooler(canvas);
            Node& card = canvas.CreateChild("Card");
            card.sizeDelta = screen.area;
            Image& surface = card.AddComponent<Image>();
            surface.color = Theme::BACKGROUND_ALT;
            surface.cornerRadius = Theme::PANEL_RADIUS;
            layouts_.AddQuestionArea(card);
        });
        stage_.LoadScene(0);
        runtime_.Attach(stage_);
        // The scene gets two frames before its layout is looked up. The pointer found belongs to
        // the stage, so it is not deleted here.
        runtime_.RunFrames(2);
        layout_ = stage_.Find("QuestionLayout")->GetComponent<QuestionLayout>();
    }

    QuestionLayout& Layout() { return *layout_; }

    void Show(const Question& question, int divisionType) {
        // The style is shared state in Utils: it has to be set before the layout is loaded, and it
        // outlasts this gallery.
        Utils::SetDivisonType(divisionType);
        layout_->LoadTypeLayout(question);
        layout_->SetUpQuestion(question);
        // The frames run while the group layout still works, so that it can place the boxes; only
        // then is it switched off and drawing allowed.
        runtime_.RunFrames(6);
        layout_->EnableDrawing(true);
        layout_->DisableGroupLayout();
        runtime_.RunFrame();
    }

    // Writes each digit with the first sample of it that the box reads right.
    void Write(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            Node* node = stage_.Find(entry.box);
            // A box that isn't on the board is reported and passed over, so the picture is still
            // made, without that digit.
            if (!node) {
                std::fprintf(stderr, "layout_gallery: no box %s\n", entry.box.c_str());
                continue;
            }
            // Draw measures the box where it stands now, so the box has to be scrolled into view
            // first.
            layout_->scrollView->ScrollIntoView(*node);
            NumberBox& box = *node->GetComponent<NumberBox>();
            int tries = 0;
            for (const UnipenReader::Digit& digit : digits_) {
                if (digit.label != entry.digit) continue;
                Draw(digit, *node);
                // The number must both match and be showing. A sample that was misread is followed
                // by the next one with the same label.
                if (box.recognizeNumber == entry.digit && box.numberText->GetNode().ActiveSelf()) break;
                // Thirty samples at most for one box, so a digit that is never read right can't
                // take the whole file's samples.
                if (++tries == 30) break;
            }
        }
    }

    // The answer as a child would write it, checked; a wrong one marked.
    void Check(const Question& question) {
        // Drawing ends before the answer is shown and checked. A right answer leaves the board as
        // it is; UpdateAnswer runs for a wrong one only.
        layout_->EnableDrawing(false);
        layout_->ShowText();
        if (!layout_->CheckAnswer(question)) layout_->UpdateAnswer(question);
    }

    // Scrolls the question area (0 left/bottom, 1 right/top).
    void Scroll(Vector2 position) {
        layout_->scrollView->SetNormalizedPosition(position);
        runtime_.RunFrame();
    }

    bool Save(const std::filesystem::path& file) {
        // Half a second of frames lets changes just made reach the picture.
        runtime_.RunSeconds(0.5f);
        return runtime_.SavePng(file);
    }

private:
    // The digit's strokes centred in the box, one sample a frame; then the box clears.
    void Draw(const UnipenReader::Digit& digit, const Node& node) {
        // The runner plays no script here; it only supplies the box's rectangle on the canvas.
        AutomationRunner runner(runtime_, stage_, {});
        const Rect rect = runner.CanvasRect(node);
        const std::vector<TimedStroke> strokes =
            LiveProtocol::ToScreen(digit.strokes, std::min(rect.width, rect.height) * 0.7f);
        // The largest x and y are the drawing's width and height, as its points are measured from
        // zero.
        Vector2 extent;
        for (const TimedStroke& stroke : strokes)
            for (const TimedPoint& p : stroke)
                extent = {std::max(extent.x, p.position.x), std::max(extent.y, p.position.y)};
        // The start point for centring. The y of the strokes runs against that of the canvas, so
        // this is the edge at the larger y and points are subtracted from it. With a box at y 100,
        // 80 high, and a drawing 40 high, the corner is at 160 and the points reach from 160 to
        // 120, which leaves 20 on both sides.
        const Vector2 corner{rect.x + (rect.width - extent.x) * 0.5f,
                             rect.y + (rect.height + extent.y) * 0.5f};
        for (const TimedStroke& stroke : strokes) {
            for (std::size_t i = 0; i < stroke.size(); ++i) {
                const Vector2 at{corner.x + stroke[i].position.x, corner.y - stroke[i].position.y};
                runtime_.Pointer({i == 0 ? PointerEvent::Type::Press : PointerEvent::Type::Move, 0, at});
                runtime_.RunFrame();
            }
            runtime_.Pointer({PointerEvent::Type::Release, 0, {}});
            // A short pause between strokes, much shorter than the wait after the last one, so
            // that the strokes of one digit stay together.
            runtime_.RunFrames(6);
        }
        runtime_.RunSeconds(0.75f);
    }

    const std::vector<UnipenReader::Digit>& digits_;
    FileResourceReader reader_{ORVANE_RESOURCE_DIR};
    MemoryPreferencesStore store_;
    OpenSslStringCipher cipher_{std::array<std::uint8_t, 13>{}};
    // Declared after the members it points at, so it is destroyed before they are. The stage comes
    // later still and goes first, while services, runtime and templates exist.
    ScopedServices services_{{.preferences = &store_, .resources = &reader_, .cipher = &cipher_}};
    HeadlessRuntime runtime_;
    BoxTemplates boxes_;
    LayoutTemplates layouts_{boxes_};
    Stage stage_;
    QuestionLayout* layout_ = nullptr;
};

// The question of the curriculum with the most cells, under the long-division
// style; and how many questions of the curriculum scroll on this screen, per layout.
Question Densest(const Screen& screen, const std::vector<UnipenReader::Digit>& digits) {
    // This gallery is for measuring: nothing is written on it and no picture is saved. It takes
    // the digits only because its constructor asks for them.
    Gallery gallery(screen, digits);
    Question densest;
    int most = 0;
    // Both are indexed by layout type: basic, multiplication, long division, bracket division, the
    // order in which the report prints them.
    std::array<int, 4> total{}, scrolling{};
    // Each layout measures its questions in the visible area, as a question is set up.
    const Vector2 area = gallery.Layout().scrollView->GetNode().Size();
    gallery.Layout().GetNode().SetSize(area);
    for (const auto& file : std::filesystem::directory_iterator(ORVANE_RESOURCE_DIR "/Topics")) {
        const std::string stem = file.path().stem().string();
        // Finding the prefix at position 0 keeps the topic files and passes over others. The rest
        // of the stem is the id, so topic13 gives 13.
        if (stem.rfind("topic", 0) != 0) continue;
        const std::string id = stem.substr(5);
        for (int lesson = 0; lesson < Utils::GetLessonCount(id); ++lesson) {
            for (const Question& q : LessonLoader::Load(id, lesson)) {
                for (int style : {0, 1}) {
                    const int type = QuestionLayout::ChooseType(q, style);
                    // The style changes divisions only. Other questions are skipped the second
                    // time, or they would be counted twice.
                    if (style == 1 && type < QuestionLayout::Division) continue;
                    TypeLayout& layout = *gallery.Layout().typeLayouts[type];
                    layout.SetUpLayout(q);
                    ++total[type];
                    const Vector2 figure = layout.FigureSize();
                    // The comparison adds 1 or 0. Half a unit is let through for rounding: in an
                    // area 560 wide, a figure of 560.4 fits and one of 560.6 scrolls.
                    scrolling[type] += figure.x > area.x + 0.5f || figure.y > area.y + 0.5f;
                    const int cells = layout.numOfCol * layout.doubleNumOfRow;
                    // The choice is made under the long-division style alone. Files come in no
                    // fixed order, so on equal cells the larger first operand wins; if that is
                    // equal too, the question met first stays.
                    if (style == 0 && (cells > most || (cells == most && q.A > densest.A))) {
                        most = cells;
                        densest = q;
                    }
                }
            }
        }
    }
    std::printf(
        "%s: densest question %d %s %d (%d half-cell rows x columns); questions that scroll in a %gx%g "
        "area: basic %d of %d, multiplication %d of %d, long division %d of %d, bracket division %d of %d\n",
        screen.name, densest.A, OperationToString(densest.operation).c_str(), densest.B, most, area.x, area.y,
        scrolling[0], total[0], scrolling[1], total[1], scrolling[2], total[2], scrolling[3], total[3]);
    return densest;
}

// The working of a long division, row by row from the top: each product
// under the digits it is taken from, then the difference with the next digit
// brought down.
std::vector<Entry> Working(const Question& q) {
    // Traced for 157 : 12 = 13 remainder 1. The first partial dividend is 15 and the product 12,
    // written from column 1 in Work_0. The difference 3 with the 7 brought down makes 37, from
    // column 0 in Work_1. The last product, 36, goes into Work_2.
    std::vector<Entry> entries;
    const std::string dividend = std::to_string(q.A);
    const int steps = Utils::GetLength(q.answer);
    // Each quotient digit after the first brings down one dividend digit, so the first step takes
    // what is left: 157 with a quotient of two digits starts with 3 - 2 + 1 = 2 digits.
    const int lead = static_cast<int>(dividend.size()) - steps + 1;  // digits of the first partial dividend
    int partial = std::stoi(dividend.substr(0, lead));
    for (int i = 0; i < steps; ++i) {
        // Columns count from the right, steps from the left: of two steps, the first has its units
        // in column 1 and the last in column 0.
        const int units = steps - 1 - i;  // the column of this step's units
        const int product = Utils::GetNumberAtIndex(q.answer, i) * q.B;
        Append(entries, Digits("Work_" + std::to_string(2 * i), product, Utils::GetLength(product), units));
        // What is left after the last product is the remainder. It has boxes of its own, which the
        // caller fills.
        if (i + 1 == steps) break;
        // The index stays inside the dividend: the last step has left the loop by now, so lead + i
        // is at most the final digit.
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
    // Tablet and desktop differ in pixel ratio only, so their pictures show the same arrangement
    // at two densities.
    const Screen screens[] = {{"phone", {390.0f, 844.0f}, 3.0f, {560.0f, 1100.0f}},
                              {"tablet", {1280.0f, 800.0f}, 2.0f, {800.0f, 640.0f}},
                              {"desktop", {1280.0f, 800.0f}, 1.0f, {800.0f, 640.0f}}};
    auto make = GameController::MakeQuestion;
    const Question sum = make(305, 48, Operation::Add);
    const Question product = make(123, 4, Operation::Mul);
    const Question longProduct = make(23, 45, Operation::Mul);
    const Question division = make(157, 12, Operation::Div);
    bool ok = true;
    for (const Screen& screen : screens) {
        const std::string suffix = std::string("_") + screen.name + ".png";
        // Each picture gets a new gallery, so no writing or marks carry over from the one before.
        auto shot = [&](const std::string& name, const Question& q, int style,
                        const std::vector<Entry>& entries, bool check) {
            Gallery gallery(screen, *digits);
            gallery.Show(q, style);
            gallery.Write(entries);
            if (check) gallery.Check(q);
            // Save stands before && ok so that it runs even after an earlier picture has failed;
            // ok then stays false to the end.
            ok = gallery.Save(output / (name + suffix)) && ok;
        };
        shot("layout_sum", sum, 0, Digits("Answer", sum.answer, 3), false);
        shot("layout_product", product, 0, Digits("Answer", product.answer, 3), false);
        // The partial products of 23 x 45: 23 x 5 = 115 from the units column, and 23 x 4 = 92
        // moved one column to the left, since it stands for 920. Together they make 1035, which
        // takes four answer boxes.
        std::vector<Entry> multiplication = Digits("Work_0", 115, 3);
        Append(multiplication, Digits("Work_1", 92, 2, 1));
        Append(multiplication, Digits("Answer", longProduct.answer, 4));
        shot("layout_multiplication", longProduct, 0, multiplication, false);
        for (int style : {0, 1}) {
            // 157 : 12 gives 13 remainder 1. The working fills the rows between; quotient and
            // remainder are added here because Working leaves them out.
            std::vector<Entry> worked = Working(division);
            Append(worked, Digits("Quotient", division.answer, 2));
            worked.push_back({"Remainder_0", division.remainder});
            const std::string form = style == 0 ? "long" : "bracket";
            shot("layout_division_" + form, division, style, worked, false);
            // 13 written without its remainder: the remainder's units box shows the 1 it wanted.
            shot("layout_wrong_" + form, division, style, Digits("Quotient", division.answer, 2), true);
        }
        // The boxes are given units first, so this writes 343 where 353 is right, and the tens
        // digit alone is wrong.
        shot("layout_wrong_sum", sum, 0, {{"Answer_0", 3}, {"Answer_1", 4}, {"Answer_2", 3}}, true);

        const Question densest = Densest(screen, *digits);
        // Working treats the question as a division, so this part relies on the densest question
        // being one.
        std::vector<Entry> full = Working(densest);
        Append(full, Digits("Quotient", densest.answer, Utils::GetLength(densest.answer)));
        Append(full, Digits("Remainder", densest.remainder, Utils::GetLength(densest.remainder)));
        // The question was chosen under the long-division style but is shown in both: once empty,
        // once filled in, and once scrolled to the left and bottom. The three pictures share one
        // gallery, so the writing is still there in the last.
        for (int style : {0, 1}) {
            Gallery gallery(screen, *digits);
            gallery.Show(densest, style);
            const std::string form = style == 0 ? "long" : "bracket";
            ok = gallery.Save(output / ("layout_densest_" + form + "_start" + suffix)) && ok;
            gallery.Write(full);
            ok = gallery.Save(output / ("layout_densest_" + form + suffix)) && ok;
            gallery.Scroll({0.0f, 0.0f});
            ok = gallery.Save(output / ("layout_densest_" + form + "_scrolled" + suffix)) && ok;
        }
    }
    // One picture that couldn't be saved is enough for a failing exit status, though the others
    // were still attempted.
    return ok ? 0 : 1;
}
