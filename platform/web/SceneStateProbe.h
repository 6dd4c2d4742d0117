#pragma once

namespace Orvane {

class Stage;

// Lets the browser tests read the running scene as the headless runner does:
// the page gets Module.orvaneDescribe(name), the NodeState description (with
// subtree) of the first node of that name, or null when there is none.
void ExposeSceneState(Stage& stage);

}  // namespace Orvane
