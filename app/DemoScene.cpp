/*
 * Builds a small scene with a title, four pictures and a pad that can be written on. Each drag on
 * the pad runs through begin, any number of moves and end: begin adds a line as a child node,
 * moves extend it, and end lets go of it while the line stays on the pad. The current line pointer
 * carries the stroke between these calls, and the stroke count both names the nodes and is
 * reported as state.
 */
#include "app/DemoScene.h"

#include "app/Theme.h"
#include "platform/Cloneable.h"
#include "platform/IDragHandler.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PointerEventData.h"
#include "platform/Stage.h"
#include "platform/Text.h"
#include "platform/UILineRenderer.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Orvane {
namespace {

// Turns each drag into a polyline child of the pad, in the pad's own frame.
class DemoWritingPad final : public Cloneable<DemoWritingPad>, public IDragHandler {
public:
    void OnBeginDrag(const PointerEventData& data) override {
        Node& stroke = GetNode().CreateChild("Stroke" + std::to_string(strokes_++));
        // Full anchors with no extra size give the stroke the pad's own rectangle, so points in
        // the pad's local frame can be used in the line unchanged.
        stroke.anchorMin = {0.0f, 0.0f};
        stroke.anchorMax = {1.0f, 1.0f};
        stroke.sizeDelta = {0.0f, 0.0f};
        UILineRenderer& line = stroke.AddComponent<UILineRenderer>();
        line.color = Theme::PRIMARY;
        line.lineWidth = 10.0f;
        // Starts at the press and not where the drag was noticed, so the first bit of the stroke
        // is kept and the line has two points at once.
        line.points.push_back(GetNode().WorldToLocal(data.pressPosition));
        line.points.push_back(GetNode().WorldToLocal(data.position));
        current_ = &line;
    }
    void OnDrag(const PointerEventData& data) override {
        // Without a begun stroke the move is ignored.
        if (current_) current_->points.push_back(GetNode().WorldToLocal(data.position));
    }
    void OnEndDrag(const PointerEventData&) override { current_ = nullptr; }
    void Describe(nlohmann::json& state) const override { state["strokes"] = strokes_; }

private:
    // Counts strokes begun, so the next one is named with the number before it is raised: Stroke0,
    // then Stroke1.
    int strokes_ = 0;
    UILineRenderer* current_ = nullptr;  // a child of this node, alive while the drag lasts
};

// Both anchors sit on one point, so size is the node's real size and position is an offset from
// that point of the parent.
Node& AddNode(Node& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
    Node& node = parent.CreateChild(std::move(name));
    node.anchorMin = node.anchorMax = anchor;
    node.anchoredPosition = position;
    node.sizeDelta = size;
    return node;
}

void BuildDemoScene(Node& root) {
    Image& background = root.AddComponent<Image>();
    background.color = Theme::BACKGROUND;
    Text& title = AddNode(root, "Title", {0.5f, 1.0f}, {0.0f, -70.0f}, {900.0f, 80.0f}).AddComponent<Text>();
    title.text = "Write a digit";
    title.fontSize = Theme::TITLE_SIZE;
    title.bold = true;
    title.color = Theme::INK;
    title.alignment = TextAlign::Center;
    const char* pictures[] = {"star", "crown", "ruby", "gift"};
    for (int i = 0; i < 4; ++i) {
        // The centres run -270, -90, 90 and 270, evenly spread about the middle of the bottom
        // edge.
        Image& image = AddNode(root, std::string("Picture") + pictures[i], {0.5f, 0.0f},
                               {-270.0f + i * 180.0f, 90.0f}, {96.0f, 96.0f}).AddComponent<Image>();
        image.picture = pictures[i];
    }
    // Anchored at the centre of the screen, 10 units above it.
    Node& pad = AddNode(root, "WritingPad", {0.5f, 0.5f}, {0.0f, 10.0f}, {420.0f, 420.0f});
    Image& surface = pad.AddComponent<Image>();
    surface.color = Theme::SURFACE;
    surface.cornerRadius = Theme::PANEL_RADIUS;
    pad.AddComponent<DemoWritingPad>();
}

}  // namespace

void AddDemoScene(Stage& stage) {
    stage.clearColor = Theme::BACKGROUND;
    // The builder needs no templates, so the plain function is registered without any captured
    // state.
    stage.AddScene(BuildDemoScene);
}

}  // namespace Orvane
