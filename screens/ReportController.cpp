#include "screens/ReportController.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Instantiate.h"
#include "platform/services/Translation.h"
#include "platform/widgets/BarChart.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/LineChart.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Orvane {
namespace {

struct OperationLook {
    const char* operation;
    const char* name;
    const char* sign;
    Color color;
};

// The lines' colours follow the app's palette: blue, orange, green, ruby.
constexpr OperationLook OPERATIONS[] = {
    {"add", N_("Plus"), "+", Color::FromRgb(0x3B5BDB)},
    {"sub", N_("Minus"), "-", Color::FromRgb(0xFF922B)},
    {"mul", N_("Times"), "×", Color::FromRgb(0x2F9E44)},
    {"div", N_("Divided"), "÷", Color::FromRgb(0xE64980)},
};

const OperationLook* LookOf(const std::string& operation) {
    for (const OperationLook& look : OPERATIONS)
        if (operation == look.operation) return &look;
    return nullptr;
}

// "2027-01-03" -> day 3, month 1; nothing readable -> 0.
int DatePart(const std::string& date, size_t at) {
    if (date.size() < at + 2) return 0;
    return std::atoi(date.substr(at, 2).c_str());
}

std::string DayLabel(const std::string& date) { return std::to_string(DatePart(date, 8)); }

std::string WeekLabel(const std::string& date) {
    // TRANSLATORS: the first day of a week under the chart: {0} the day, {1} the month, as numbers.
    return Format(Tr("{1}/{0}"), {std::to_string(DatePart(date, 8)), std::to_string(DatePart(date, 5))});
}

std::string Percent(float share) {
    return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%";
}

std::string Example(const PracticeQuestion& question) {
    const OperationLook* look = LookOf(question.operation);
    std::string text;
    for (size_t i = 0; i < question.operands.size(); ++i) {
        if (i > 0) text += std::string(" ") + (look ? look->sign : "?") + " ";
        text += std::to_string(question.operands[i]);
    }
    return text;
}

void SetText(Node& row, const char* child, std::string text) {
    Node* node = row.Find(child);
    node->GetComponent<Text>()->text = std::move(text);
    node->SetActive(!node->GetComponent<Text>()->text.empty());
}

}  // namespace

void ReportController::Awake() {
    BaseController::Awake();
    if (exportButton) exportButton->onClick = [this] { Export(); };
}

Node& ReportController::AddRow(Node& rows, std::string name, std::string title, std::string value) {
    Node& row = Instantiate(*rowTemplate, rows);
    row.name = std::move(name);
    SetText(row, "Title", std::move(title));
    SetText(row, "Value", std::move(value));
    SetText(row, "Detail", "");
    row.Find("Track")->SetActive(false);
    row.SetActive(true);
    FitRow(row);
    return row;
}

void ReportController::FitRow(Node& row) {
    const int lines = row.Find("Track")->ActiveSelf() ? 2 : row.Find("Detail")->ActiveSelf() ? 1 : 0;
    row.sizeDelta.y = ROW_HEIGHTS[lines];
}

void ReportController::Show(const ReportFigures& figures) {
    lessons_ = figures.lessons;
    if (noLessons) noLessons->SetActive(figures.lessons == 0);
    ShowMinutes(figures);
    ShowRightShares(figures);
    ShowClasses(figures);
    ShowMissed(figures);
    ShowHandwriting(figures);
}

void ReportController::ShowMinutes(const ReportFigures& figures) {
    BarChart& chart = *minutesChart;
    chart.axes.categories.clear();
    for (const std::string& day : figures.days) chart.axes.categories.push_back(DayLabel(day));
    chart.values = figures.minutesPerDay;
    float total = 0.0f;
    for (float minutes : figures.minutesPerDay) total += minutes;
    const long whole = std::lround(total);
    minutesTotal->text =
        Format(TrN("{0} minute in four weeks", "{0} minutes in four weeks", whole), {std::to_string(whole)});
}

void ReportController::ShowRightShares(const ReportFigures& figures) {
    LineChart& chart = *rightChart;
    chart.axes.categories.clear();
    for (const std::string& week : figures.weeks) chart.axes.categories.push_back(WeekLabel(week));
    chart.series.clear();
    for (const auto& operation : figures.operations) {
        const OperationLook* look = LookOf(operation.operation);
        LineChart::Series line{
            look ? Tr(look->name) : operation.operation, look ? look->color : Color::FromRgb(0x5C6378), {}};
        for (const auto& share : operation.rightShare)
            line.values.push_back(share ? *share * 100.0f : std::numeric_limits<float>::quiet_NaN());
        chart.series.push_back(std::move(line));
    }
}

void ReportController::ShowClasses(const ReportFigures& figures) {
    for (size_t i = 0; i < figures.classes.size(); ++i) {
        const auto& progress = figures.classes[i];
        Node& row =
            AddRow(*classRows, "Class_" + std::to_string(i), progress.name,
                   Format(TrN("{0} star", "{0} stars", progress.stars), {std::to_string(progress.stars)}));
        SetText(row, "Detail",
                Format(Tr("{0} of {1} topics finished"),
                       {std::to_string(progress.topicsFinished), std::to_string(progress.topics)}));
        Node& track = *row.Find("Track");
        track.SetActive(true);
        track.Find("Fill")->GetComponent<Image>()->fillAmount =
            progress.topics > 0 ? static_cast<float>(progress.topicsFinished) / progress.topics : 0.0f;
        FitRow(row);
    }
}

void ReportController::ShowMissed(const ReportFigures& figures) {
    for (size_t i = 0; i < figures.mostMissed.size(); ++i) {
        const auto& missed = figures.mostMissed[i];
        Node& row = AddRow(
            *missedRows, "Missed_" + std::to_string(i), missed.kind,
            Format(TrN("{0} time wrong", "{0} times wrong", missed.wrong), {std::to_string(missed.wrong)}));
        SetText(row, "Detail", Format(Tr("For example {0}"), {Example(missed.example)}));
        FitRow(row);
    }
    if (figures.mostMissed.empty()) AddRow(*missedRows, "Missed_none", Tr("Nothing answered wrong yet."), "");
}

void ReportController::ShowHandwriting(const ReportFigures& figures) {
    rewriteShare->text = figures.checks == 0
                             ? Tr("No answer checked yet.")
                             : Format(Tr("A digit was written again before {0} of the checks."),
                                      {Percent(figures.rewrittenShare)});
    for (size_t i = 0; i < figures.misreads.size(); ++i) {
        const auto& misread = figures.misreads[i];
        AddRow(*misreadRows, "Misread_" + std::to_string(i),
               Format(Tr("{0} read as {1}"), {std::to_string(misread.answer), std::to_string(misread.read)}),
               Format(TrN("{0} time", "{0} times", misread.count), {std::to_string(misread.count)}));
    }
}

void ReportController::Export() { ShowExportResult("(export comes with the history's CSV)"); }

void ReportController::ShowExportResult(const std::string& message) {
    exportPlace->text = message;
    exportNote->SetActive(true);
    if (scrollView) scrollView->SetVerticalNormalizedPosition(1.0f);
}

void ReportController::RemapReferences(const CloneMap& map) {
    map.Remap(minutesChart);
    map.Remap(minutesTotal);
    map.Remap(rightChart);
    map.Remap(classRows);
    map.Remap(missedRows);
    map.Remap(misreadRows);
    map.Remap(rewriteShare);
    map.Remap(noLessons);
    map.Remap(exportNote);
    map.Remap(exportPlace);
    map.Remap(scrollView);
    map.Remap(exportButton);
}

void ReportController::Describe(nlohmann::json& state) const { state["lessons"] = lessons_; }

}  // namespace Orvane
