#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "report/ReportFigures.h"
#include "shell/BaseController.h"

#include <string>

namespace Orvane {

class BarChart;
class Button;
class LineChart;
class ScrollView;
class Text;

// The grown-up's report on the current learner: minutes practised per day,
// the share of right answers per operation per week, topics and stars per
// class, the question kinds most often wrong, and how the handwriting reads.
// "Export" saves the history as CSV and says where it went.
class ReportController final : public Cloneable<ReportController, BaseController> {
public:
    // Scene data.
    Ref<BarChart> minutesChart;
    Ref<Text> minutesTotal;
    Ref<LineChart> rightChart;
    Ref<Node> classRows;
    Ref<Node> missedRows;
    Ref<Node> misreadRows;
    Ref<Text> rewriteShare;
    Ref<Node> noLessons;  // shown while there is nothing to report
    Ref<Node> exportNote;
    Ref<Text> exportPlace;
    Ref<ScrollView> scrollView;
    Ref<Button> exportButton;
    // A row of a card: "Title" and "Value" on a line, "Detail" under them, the bar "Track/Fill" under that.
    Ref<const Node> rowTemplate;
    // A row's height with one line, with the detail, with the bar too.
    static constexpr float ROW_HEIGHTS[] = {34.0f, 64.0f, 90.0f};

    // Saves the history as CSV through the platform's files and shows where it went.
    void Export();

    void RemapReferences(const CloneMap& map) override;
    // "lessons": how many finished lessons the report is made of.
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    // Shows the current learner's figures.
    void Start() override;

private:
    // Fills the cards; once, the scene is built again for another report.
    void Show(const ReportFigures& figures);
    void ShowExportResult(const std::string& message);
    void ShowMinutes(const ReportFigures& figures);
    void ShowRightShares(const ReportFigures& figures);
    void ShowClasses(const ReportFigures& figures);
    void ShowMissed(const ReportFigures& figures);
    void ShowHandwriting(const ReportFigures& figures);
    Node& AddRow(Node& rows, std::string name, std::string title, std::string value);
    static void FitRow(Node& row);

    int lessons_ = 0;
};

}  // namespace Orvane
