#pragma once

namespace Orvane {

class Node;
class ShellTemplates;

// The grown-up's report: a header with the way back and "Export", and cards
// under it in a scrolling column that becomes two on a wide screen.
class ReportScene {
public:
    ReportScene() = delete;
    static void Build(Node& sceneRoot, const ShellTemplates& templates);

    // The cards' width fits the narrowest canvas with a margin either side.
    static constexpr float CARD_WIDTH = 536.0f;
};

}  // namespace Orvane
