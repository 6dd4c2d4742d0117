/*
 * Fills the report screen from one set of figures and exports the practice history on request.
 * Start fetches the figures and Show hands them to one method per card: charts get their data
 * replaced, while lists get rows copied from a template. AddRow makes a one-line row, and a caller
 * that adds a detail or a bar must call FitRow again to correct its height. The helpers at the top
 * turn operations, dates and shares into translated text. Export works apart from the figures and
 * writes from the history service.
 */
#include "screens/ReportController.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Instantiate.h"
#include "platform/services/FileExchange.h"
#include "platform/services/Services.h"
#include "platform/services/Translation.h"
#include "platform/widgets/BarChart.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LineChart.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "report/HistoryCsv.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Orvane {
namespace {

// How one operation is presented. N_ only marks the texts for translation, as a constant table
// cannot hold translated ones; Tr is applied where they are used.
struct OperationLook {
    const char* operation;
    const char* name;
    const char* sign;
    const char* regrouping;  // a kind of question that regroups, and one that does not
    const char* notRegrouping;
    Color color;
};

// The lines' colours follow the app's palette: blue, orange, green, ruby.
constexpr OperationLook OPERATIONS[] = {
    {"add", N_("Plus"), "+", N_("With carrying."), N_("Without carrying."), Color::FromRgb(0x3B5BDB)},
    {"sub", N_("Minus"), "-", N_("With borrowing."), N_("Without borrowing."), Color::FromRgb(0xFF922B)},
    {"mul", N_("Times"), "×", N_("With carrying."), N_("Without carrying."), Color::FromRgb(0x2F9E44)},
    {"div", N_("Divided by"), "÷", N_("With a remainder."), N_("Without a remainder."),
     Color::FromRgb(0xE64980)},
};

// Gives null for an operation that is not in the table, so each caller has a fallback: the raw key
// as name, "?" as sign, a neutral line colour, or no remark on regrouping.
const OperationLook* LookOf(const std::string& operation) {
    for (const OperationLook& look : OPERATIONS)
        if (operation == look.operation) return &look;
    return nullptr;
}

std::string OperationName(const std::string& operation) {
    const OperationLook* look = LookOf(operation);
    return look ? Tr(look->name) : operation;
}

// "2027-01-03": the day at 8, the month at 5.
int DatePart(const std::string& date, size_t at) {
    // Needs both digits to be there: at 8 the date must have 10 characters, else the result is 0.
    // atoi drops the leading zero, so "03" becomes 3.
    return date.size() >= at + 2 ? std::atoi(date.substr(at, 2).c_str()) : 0;
}

std::string WeekLabel(const std::string& firstDay) {
    // TRANSLATORS: the first day of a week under a chart, as numbers: {0} the day, {1} the month.
    return Format(Tr("{1}/{0}"),
                  {std::to_string(DatePart(firstDay, 8)), std::to_string(DatePart(firstDay, 5))});
}

// Rounds to the nearest whole number, halves upwards: 0.125 becomes "13%".
std::string Percent(float share) { return std::to_string(std::lround(share * 100.0f)) + "%"; }

std::string Example(const PracticeQuestion& question) {
    const OperationLook* look = LookOf(question.operation);
    std::string text;
    // The sign goes before every operand but the first: 12 and 7 under "sub" give "12 - 7". No
    // operands give an empty text.
    for (size_t i = 0; i < question.operands.size(); ++i) {
        if (i > 0) text += std::string(" ") + (look ? look->sign : "?") + " ";
        text += std::to_string(question.operands[i]);
    }
    return text;
}

std::string KindTitle(const QuestionKind& kind) {
    // TRANSLATORS: a kind of question: {0} the operation ("Minus"), {1} and {2} the digits of its numbers.
    return Format(Tr("{0}: {1} and {2} digits"), {OperationName(kind.operation), std::to_string(kind.digitsA),
                                                  std::to_string(kind.digitsB)});
}

std::string KindDetail(const ReportFigures::MissedKind& missed) {
    const OperationLook* look = LookOf(missed.kind.operation);
    const std::string example = Format(Tr("For example {0}"), {Example(missed.example)});
    if (!look) return example;
    // A "sub" kind that regroups, with 12 and 7 as its example, reads "With borrowing. For example
    // 12 - 7".
    return Tr(missed.kind.regroups ? look->regrouping : look->notRegrouping) + " " + example;
}

void SetText(Node& row, const char* child, std::string text) {
    Node* node = row.Find(child);
    Text& label = *node->GetComponent<Text>();
    // The text is moved away here, so the test for emptiness below must look at the label. An
    // empty text hides the child, and FitRow relies on that to leave out the detail line.
    label.text = std::move(text);
    node->SetActive(!label.text.empty());
}

}  // namespace

void ReportController::Awake() {
    BaseController::Awake();
    if (exportButton) exportButton->onClick = [this] { Export(); };
}

void ReportController::Start() {
    BaseController::Start();
    // Show appends rows without clearing old ones, so calling it a second time on the same scene
    // would double the lists.
    Show(ReportFigures::ForCurrentLearner());
}

// Copies the template into the given list and returns it with detail and bar hidden, at the
// one-line height. The row is switched on only after its texts are set.
Node& ReportController::AddRow(Node& rows, std::string name, std::string title, std::string value) {
    Node& row = Instantiate(*rowTemplate, rows);
    row.name = std::move(name);
    // Without a value the title has the whole line.
    if (value.empty()) row.Find("Title")->sizeDelta.x = row.sizeDelta.x;
    SetText(row, "Title", std::move(title));
    SetText(row, "Value", std::move(value));
    SetText(row, "Detail", "");
    row.Find("Track")->SetActive(false);
    row.SetActive(true);
    FitRow(row);
    return row;
}

void ReportController::FitRow(Node& row) {
    // The bar lies under the detail, so a visible track takes the full 90 whatever the detail is.
    // A detail alone gives 64, a title line alone 34.
    const int lines = row.Find("Track")->ActiveSelf() ? 2 : row.Find("Detail")->ActiveSelf() ? 1 : 0;
    row.sizeDelta.y = ROW_HEIGHTS[lines];
}

void ReportController::Show(const ReportFigures& figures) {
    // Kept for Describe, which runs after the figures are gone.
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
    chart.values.clear();
    float total = 0.0f;
    // Bars and labels are filled in step, one of each per day. The total is summed before
    // rounding: three days of 0.4 make 1.2 and show as 1 minute, where rounding each day first
    // would give 0.
    for (const ReportFigures::Day& day : figures.minutesPerDay) {
        chart.axes.categories.push_back(std::to_string(DatePart(day.date, 8)));
        chart.values.push_back(day.minutes);
        total += day.minutes;
    }
    const long whole = std::lround(total);
    // A first short lesson is there, though it rounds to no minute.
    minutesTotal->text = whole == 0 && total > 0.0f
                             ? Tr("Less than a minute in four weeks")
                             : Format(TrN("{0} minute in four weeks", "{0} minutes in four weeks", whole),
                                      {std::to_string(whole)});
}

void ReportController::ShowRightShares(const ReportFigures& figures) {
    LineChart& chart = *rightChart;
    chart.axes.categories.clear();
    // The weeks are the days' sevens, so each starts on a day of the bars.
    for (int week = 0; week < ReportFigures::WEEKS; ++week) {
        // Week 2 starts at day 14. If the figures hold fewer days the label stays empty, but the
        // week keeps its place on the axis.
        const size_t first = static_cast<size_t>(week) * 7;
        chart.axes.categories.push_back(
            first < figures.minutesPerDay.size() ? WeekLabel(figures.minutesPerDay[first].date) : "");
    }
    chart.series.clear();
    for (const ReportFigures::OperationWeeks& operation : figures.rightShare) {
        const OperationLook* look = LookOf(operation.operation);
        LineChart::Series line{
            OperationName(operation.operation), look ? look->color : Color::FromRgb(0x5C6378), {}};
        for (const ReportFigures::Week& week : operation.weeks) {
            const std::optional<float> share = week.Share();
            // A week without a share still adds a value, so later weeks stay under their own
            // labels. It is NaN because 0 would say that every answer was wrong.
            line.values.push_back(share ? *share * 100.0f : std::numeric_limits<float>::quiet_NaN());
        }
        chart.series.push_back(std::move(line));
    }
}

void ReportController::ShowClasses(const ReportFigures& figures) {
    for (size_t i = 0; i < figures.classes.size(); ++i) {
        const ClassProgress& progress = figures.classes[i];
        Node& row =
            AddRow(*classRows, "Class_" + std::to_string(i), Tr(progress.name),
                   Format(TrN("{0} star", "{0} stars", progress.stars), {std::to_string(progress.stars)}));
        SetText(row, "Detail",
                Format(Tr("{0} of {1} topics finished"),
                       {std::to_string(progress.topicsFinished), std::to_string(progress.topics)}));
        Node& track = *row.Find("Track");
        track.SetActive(true);
        // The cast comes before the division: 3 of 4 topics fill 0.75 of the bar, where whole
        // numbers would give 0. A class without topics gets an empty bar instead of a division by
        // zero.
        track.Find("Fill")->GetComponent<Image>()->fillAmount =
            progress.topics > 0 ? static_cast<float>(progress.topicsFinished) / progress.topics : 0.0f;
        // AddRow measured the row before it had its detail and bar, so it is measured again.
        FitRow(row);
    }
}

void ReportController::ShowMissed(const ReportFigures& figures) {
    for (size_t i = 0; i < figures.mostMissed.size(); ++i) {
        const ReportFigures::MissedKind& missed = figures.mostMissed[i];
        Node& row = AddRow(
            *missedRows, "Missed_" + std::to_string(i), KindTitle(missed.kind),
            Format(Tr("{0} of {1} wrong"), {std::to_string(missed.wrong), std::to_string(missed.asked)}));
        SetText(row, "Detail", KindDetail(missed));
        FitRow(row);
    }
    // The empty value lets this sentence take the whole width of the row.
    if (figures.mostMissed.empty()) AddRow(*missedRows, "Missed_none", Tr("Nothing answered wrong yet."), "");
}

void ReportController::ShowHandwriting(const ReportFigures& figures) {
    const std::optional<float> share = figures.handwriting.RewriteShare();
    // No share means that no answer was checked, which is told apart from a share of 0%.
    rewriteShare->text =
        share ? Format(Tr("A digit was written again before {0} of the checks."), {Percent(*share)})
              : Tr("No answer checked yet.");
    const auto& misreads = figures.handwriting.misreads;
    for (size_t i = 0; i < misreads.size(); ++i) {
        // A needed 7 that was read as 1 gives "7 read as 1", with the number of times as the
        // value.
        AddRow(*misreadRows, "Misread_" + std::to_string(i),
               Format(Tr("{0} read as {1}"),
                      {std::to_string(misreads[i].needed), std::to_string(misreads[i].read)}),
               Format(TrN("{0} time", "{0} times", misreads[i].count), {std::to_string(misreads[i].count)}));
    }
    if (misreads.empty()) AddRow(*misreadRows, "Misread_none", Tr("Every digit read as written."), "");
}

void ReportController::Export() {
    FileExchange* files = Services::Current().files;
    // A platform may come without file access; the user is then told so and the history is not
    // read.
    if (!files) {
        ShowExportResult(Tr("This device cannot save files."));
        return;
    }
    const Result<std::string> saved =
        files->Save(HistoryCsv::FILE_NAME, HistoryCsv::Write(Services::History().Read()));
    // On success the result holds the text shown as the place, on failure the error message. Both
    // end in the same note.
    ShowExportResult(saved ? Format(Tr("Saved: {0}"), {*saved})
                           : Format(Tr("Could not save: {0}"), {saved.ErrorMessage()}));
}

void ReportController::ShowExportResult(const std::string& message) {
    // The text is set before the note appears, and a later export replaces it in the same note.
    exportPlace->text = message;
    exportNote->SetActive(true);
    if (scrollView) scrollView->SetVerticalNormalizedPosition(1.0f);
}

void ReportController::RemapReferences(const CloneMap& map) {
    // The row template is mapped along with the visible parts, because AddRow copies from it.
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
    map.Remap(rowTemplate);
}

// Reads 0 until Start has shown the figures.
void ReportController::Describe(nlohmann::json& state) const { state["lessons"] = lessons_; }

}  // namespace Orvane
