#pragma once

namespace Orvane {

class Stage;

// A stand-in scene until the home and lesson scenes are registered: a title,
// a few pictures and a writing pad ("WritingPad") that keeps each finger
// stroke as a polyline, so the desktop runtimes can be seen and driven.
void AddDemoScene(Stage& stage);

}  // namespace Orvane
