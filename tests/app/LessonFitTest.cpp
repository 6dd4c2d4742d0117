// Every sum fits the lesson's question card: the densest question of each
// written form in the curriculum, on the lesson screen of each screen a child
// plays on. On tablets and desktop windows every box stands wholly in the
// card; on a phone, where fingertip-sized cells cannot hold some figures, the
// card scrolls, shows that it does, starts with the first box to write in it,
// and each box can be brought wholly into it.
#include "app/AppStartup.h"
#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "layouts/BasicTypeLayout.h"
#include "layouts/MultiplicationTypeLayout.h"
#include "layouts/QuestionLayout.h"
#include "layouts/ScrollHint.h"
#include "layouts/TextBox.h"
#include "lesson/GameController.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Orvane {
namespace {

struct Screen {
    const char* name;
    Vector2 size;
    float pixelRatio;
    // Whether the densest sum, product, long division and bracket division fit.
    std::array<bool, 4> fits;
};

const Screen SCREENS[] = {
    {"phone 390x844 @3", {390.0f, 844.0f}, 3.0f, {true, true, false, false}},
    {"phone 844x390 @3", {844.0f, 390.0f}, 3.0f, {true, true, false, false}},
    {"phone 844x390 @1", {844.0f, 390.0f}, 1.0f, {true, true, false, false}},
    {"tablet 1280x800 @2", {1280.0f, 800.0f}, 2.0f, {true, true, true, true}},
    {"tablet 800x1280 @2", {800.0f, 1280.0f}, 2.0f, {true, true, true, true}},
    {"window 1280x800 @1", {1280.0f, 800.0f}, 1.0f, {true, true, true, true}},
    {"window 1920x1080 @1", {1920.0f, 1080.0f}, 1.0f, {true, true, true, true}},
    {"phone 360x640 @2", {360.0f, 640.0f}, 2.0f, {true, false, false, false}},
    {"window 320x568 @2", {320.0f, 568.0f}, 2.0f, {true, false, false, false}},
};

// The densest question of each form in the curriculum (the most cells; of
// those, the widest), and the division style that writes it.
struct Densest {
    Question question;
    int style;
};
const Densest DENSEST[] = {
    {GameController::MakeQuestion(9995, 988, Operation::Sub), 0},
    {GameController::MakeQuestion(969, 50, Operation::Mul), 0},
    {GameController::MakeQuestion(9981, 5, Operation::Div), 0},
    {GameController::MakeQuestion(9981, 5, Operation::Div), 1},
};

// An operand digit or sign is legible when it is at least this tall on the glass.
constexpr float LEGIBLE_LOGICAL = 24.0f;

float LogicalPerUnit(const Node& node) {
    const Transform2D toWorld = node.LocalToWorld();
    return std::hypot(toWorld.a, toWorld.b);
}

// Wholly inside, to a hundredth of a unit (a box scrolled to the edge ends on it).
bool Inside(const Node& area, const Node& box) {
    constexpr float SLACK = 0.01f;
    const Rect view = area.LocalRect();
    const Rect grown{view.x - SLACK, view.y - SLACK, view.width + 2.0f * SLACK, view.height + 2.0f * SLACK};
    const Rect rect = box.LocalRect();
    for (Vector2 corner : {rect.Min(), rect.Max()})
        if (!grown.Contains(area.WorldToLocal(box.LocalToWorld(corner)))) return false;
    return true;
}

// Wholly on the screen (world coordinates are the screen's).
bool OnScreen(const Node& node, Vector2 screen) {
    constexpr float SLACK = 0.01f;
    const Rect rect = node.LocalRect();
    for (Vector2 corner : {rect.Min(), rect.Max()}) {
        const Vector2 at = node.LocalToWorld(corner);
        if (at.x < -SLACK || at.y < -SLACK || at.x > screen.x + SLACK || at.y > screen.y + SLACK)
            return false;
    }
    return true;
}

class LessonFitTest : public ::testing::TestWithParam<Screen> {
protected:
    LessonFitTest()
        : runtime({.size = GetParam().size,
                   .pixelRatio = GetParam().pixelRatio,
                   .resourceRoot = ORVANE_RESOURCE_DIR}) {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
        app.emplace(runtime.Audio(), runtime.Urls(), SceneIndex::Lesson);
        runtime.Attach(app->GetStage());
        runtime.RunFrames(3);
        layout = app->GetStage().Find("QuestionLayout")->GetComponent<QuestionLayout>();
    }

    void Show(const Densest& densest) {
        Utils::SetDivisonType(densest.style);
        layout->LoadTypeLayout(densest.question);
        layout->SetUpQuestion(densest.question);
        runtime.RunFrames(6);
        layout->DisableGroupLayout();
        runtime.RunFrame();
    }

    HeadlessRuntime runtime;
    MemoryPreferencesStore store;
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    OpenSslStringCipher cipher{std::array<std::uint8_t, 13>{}};
    SeededRandomSource random{3};
    ScopedServices services{{.preferences = &store,
                             .resources = &resources,
                             .clock = &runtime.FrameClock(),
                             .random = &random,
                             .cipher = &cipher}};
    std::optional<AppStartup> app;
    QuestionLayout* layout = nullptr;
};

TEST_P(LessonFitTest, TheDensestQuestionOfEachFormFitsOrScrollsWithAHint) {
    const Screen& screen = GetParam();
    for (std::size_t form = 0; form < std::size(DENSEST); ++form) {
        const Densest& densest = DENSEST[form];
        SCOPED_TRACE(std::to_string(densest.question.A) + OperationToString(densest.question.operation) +
                     std::to_string(densest.question.B) + " style " + std::to_string(densest.style));
        Show(densest);
        const TypeLayout& grid = *layout->CurrentLayout();
        const Node& area = *layout->GetNode().Parent();
        const ScrollHint& hint = *area.GetComponent<ScrollHint>();
        const bool hinted = hint.MoreBeyond(ScrollHint::Left) || hint.MoreBeyond(ScrollHint::Right) ||
                            hint.MoreBeyond(ScrollHint::Top) || hint.MoreBeyond(ScrollHint::Bottom);
        EXPECT_EQ(hinted, !screen.fits[form]) << "a hint exactly where the card scrolls";
        EXPECT_TRUE(OnScreen(area, app->GetStage().ScreenSize())) << "the card wholly on the screen";
        const Node* first = layout->MarkedBox();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(Inside(area, *first))
            << first->name << ", the first box to write, in the card from the start";

        const float logical = LogicalPerUnit(grid.GetNode());
        EXPECT_GE(grid.itemW * logical, TypeLayout::MIN_CELL_LOGICAL - 0.01f) << "a fingertip wide";
        EXPECT_GE(grid.itemH * logical, TypeLayout::MIN_CELL_LOGICAL - 0.01f) << "a fingertip high";

        std::vector<const Node*> cells;
        for (const NumberBox* box : grid.GetNode().GetComponentsInChildren<NumberBox>())
            if (box->GetNode().ActiveInHierarchy()) cells.push_back(&box->GetNode());
        for (const TextBox* digit : grid.GetNode().GetComponentsInChildren<TextBox>()) {
            if (!digit->GetNode().ActiveInHierarchy()) continue;
            cells.push_back(&digit->GetNode());
            EXPECT_GE(digit->text->fontSize * logical, LEGIBLE_LOGICAL) << digit->GetNode().name;
        }
        const Text* sign = nullptr;
        if (const auto* basic = dynamic_cast<const BasicTypeLayout*>(&grid))
            sign = basic->operationText.Get();
        if (const auto* product = dynamic_cast<const MultiplicationTypeLayout*>(&grid))
            sign = product->operationText.Get();
        if (sign) {
            EXPECT_GE(sign->fontSize * logical, LEGIBLE_LOGICAL) << "the sign";
        }

        for (const Node* cell : cells) {
            if (screen.fits[form]) {
                EXPECT_TRUE(Inside(area, *cell)) << cell->name << " wholly in the card";
                continue;
            }
            layout->scrollView->ScrollIntoView(*cell);
            runtime.RunFrame();
            EXPECT_TRUE(Inside(area, *cell)) << cell->name << " brought wholly into the card";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LessonFitTest, ::testing::ValuesIn(SCREENS),
                         [](const ::testing::TestParamInfo<Screen>& screen) {
                             std::string name;
                             for (const char* c = screen.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
}  // namespace Orvane
