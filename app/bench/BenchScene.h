#pragma once

namespace Orvane {

class BoxTemplates;
class Node;
class Stage;

// The recogniser bench: a writing pad with the tuning digit box (NumberBox2),
// its controls and both ranked passes on screen, and the four single-stroke
// recognisers (MathGame1-4) as further modes that report to the log.
class BenchScene {
public:
    BenchScene() = delete;

    // Builds the scene under its root; `templates` must outlive the scene.
    static void Build(Node& sceneRoot, const BoxTemplates& templates);
};

// Registers the bench scene on the stage and returns its index (for --bench
// natively and the bench page parameter on the web).
int AddBenchScene(Stage& stage);

}  // namespace Orvane
