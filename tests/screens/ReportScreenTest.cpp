#include "platform/widgets/BarChart.h"
#include "platform/widgets/LineChart.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "screens/ReportController.h"

#include "HomeStage.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

ReportFigures SampleFigures() {
    ReportFigures figures;
    figures.lessons = 23;
    for (int day = 0; day < 28; ++day) {
        char date[16];
        std::snprintf(date, sizeof date, "2026-12-%02d", day + 1);
        figures.days.push_back(date);
        figures.minutesPerDay.push_back(static_cast<float>((day * 7) % 23) * (day % 3 ? 1.0f : 0.0f));
    }
    figures.weeks = {"2026-12-01", "2026-12-08", "2026-12-15", "2026-12-22"};
    figures.operations = {{"add", {0.7f, 0.8f, 0.85f, 0.9f}},
                          {"sub", {0.5f, std::nullopt, 0.6f, 0.75f}},
                          {"mul", {std::nullopt, std::nullopt, 0.4f, 0.55f}},
                          {"div", {std::nullopt, std::nullopt, std::nullopt, 0.3f}}};
    figures.classes = {{"Class 1", 12, 14, 33, 42}, {"Class 2", 5, 16, 12, 48}, {"Class 3", 0, 12, 0, 36}};
    figures.mostMissed = {{"Subtraction with borrowing", 9, 20, {"sub", {52, 17}, false, 12.0f, 0, {}}},
                          {"Times table of 7", 6, 18, {"mul", {7, 8}, false, 6.0f, 0, {}}},
                          {"Long division", 4, 6, {"div", {156, 12}, false, 40.0f, 0, {}}},
                          {"Adding with carry", 3, 30, {"add", {48, 37}, false, 9.0f, 0, {}}},
                          {"Two-digit times one", 2, 10, {"mul", {23, 4}, false, 11.0f, 0, {}}}};
    figures.checks = 180;
    figures.rewrittenShare = 0.18f;
    figures.misreads = {{7, 1, 5}, {4, 9, 3}, {5, 6, 2}};
    return figures;
}

class ReportScreenTest : public HomeStage {};

TEST_F(ReportScreenTest, ShowsTheFiguresOnTheirCards) {
    app = std::make_unique<AppStartup>(runtime.Audio(), runtime.Urls(), SceneIndex::Report);
    runtime.Attach(Stage());
    runtime.RunSeconds(0.5f);
    ReportController* report = Stage().Find("Report")->GetComponent<ReportController>();
    ASSERT_NE(report, nullptr);
    report->Show(SampleFigures());
    runtime.RunSeconds(0.5f);
    runtime.Draw();
    runtime.SavePng("/tmp/h26r-report-phone.png");
    Stage().Find("ReportView")->GetComponent<ScrollView>()->SetVerticalNormalizedPosition(0.0f);
    runtime.RunSeconds(0.5f);
    runtime.Draw();
    runtime.SavePng("/tmp/h26r-report-phone2.png");
}

}  // namespace
}  // namespace Orvane
