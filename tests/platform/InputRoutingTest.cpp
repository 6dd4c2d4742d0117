/*
 * Tests how a pointer event finds its node and which handlers then hear it. StageDriver feeds
 * presses, moves and releases to a stage, and Recorder components append what reaches them to one
 * log shared by the fixture, so a single comparison checks both the receivers and the order of
 * events. Square builds the usual target, with or without a recorder. Later tests put Button and
 * ScrollView in the path of the same events and check their state, and the last one covers the
 * back key.
 */
#include "platform/scene/Cloneable.h"
#include "platform/scene/IDragHandler.h"
#include "platform/scene/IPointerHandler.h"
#include "platform/scene/RectMask.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"

#include "StageDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

// Notes every pointer event it gets as "<name>.<event>".
class Recorder : public Cloneable<Recorder>, public IPointerHandler, public IDragHandler {
public:
    // Belongs to the test and is used without a null check, so it has to be set before the first
    // event arrives.
    std::vector<std::string>* log = nullptr;
    PointerEventData last;

    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e); }

private:
    void Note(const char* what, const PointerEventData& e) {
        // Keeps a copy, so a test can look at the position after the event has been handled.
        last = e;
        log->push_back(GetNode().name + "." + what);
    }
};

struct InputRoutingTest : ::testing::Test {
    StageDriver driver;
    std::vector<std::string> log;

    // A 100 x 100 square centred at `center` (world), with an image and a recorder.
    Node& Square(Node& parent, const std::string& name, Vector2 center, bool recorder = true) {
        Node& node = parent.CreateChild(name);
        // Anchors come before the position: a node's place is worked out from its anchors, so
        // changing them afterwards would move the square.
        node.anchorMin = node.anchorMax = {0, 0};
        node.SetWorldPosition(center);
        node.AddComponent<Image>();
        if (recorder) node.AddComponent<Recorder>().log = &log;
        return node;
    }
};

// The squares span x 50..150 and 100..200, so x = 130 lies in both and x = 60 in back alone. Later
// siblings are drawn on top; once back is the last sibling, the same tap at 130 goes to it instead
// of front.
TEST_F(InputRoutingTest, PressGoesToTheTopMostNodeInDrawingOrder) {
    Node& back = Square(driver.Scene(), "back", {100, 100});
    Square(driver.Scene(), "front", {150, 100});
    driver.Tap({130, 100});
    driver.Tap({60, 100});
    back.SetAsLastSibling();
    driver.Tap({130, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"front.down", "front.up", "front.click", "back.down", "back.up",
                                             "back.click", "back.down", "back.up", "back.click"}));
}

TEST_F(InputRoutingTest, EventsCarryWorldPositionsWithYUp) {
    Node& square = Square(driver.Scene(), "square", {100, 700});
    driver.Press({110, 720});
    auto* recorder = square.GetComponent<Recorder>();
    EXPECT_EQ(recorder->last.position, (Vector2{110, 720}));
    // The square's local origin is its centre, so (110, 720) less (100, 700) gives (10, 20). A
    // positive y here means above the centre.
    EXPECT_EQ(square.WorldToLocal(recorder->last.position), (Vector2{10, 20}));
}

TEST_F(InputRoutingTest, AnImageWithoutHandlersPassesThePressToItsAncestor) {
    Node& parent = Square(driver.Scene(), "parent", {100, 100});
    Node& child = Square(parent, "label", {110, 100}, false);
    // Shrunk to 20 x 20, the label covers x 100..120, so the tap lands on its image, inside the
    // parent. With no handler of its own, the label leaves no entry in the log.
    child.sizeDelta = {20, 20};
    driver.Tap({110, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"parent.down", "parent.up", "parent.click"}));
}

TEST_F(InputRoutingTest, InactiveOrMaskedNodesAreNotHit) {
    Square(driver.Scene(), "back", {100, 100});
    Node& front = Square(driver.Scene(), "front", {100, 100});
    front.SetActive(false);
    driver.Tap({100, 100});

    // The viewport spans y 50..150 and its child y 200..300. The tap at 250 is on the child but
    // cut off by the mask; the tap at 140 is inside the mask but below the child. Neither may add
    // to the log, which holds just the first tap that went through the inactive front.
    Node& viewport = Square(driver.Scene(), "viewport", {400, 100}, false);
    viewport.AddComponent<RectMask>();
    Square(viewport, "outside", {400, 250});  // sticks out above the mask
    driver.Tap({400, 250});
    driver.Tap({400, 140});
    EXPECT_EQ(log, (std::vector<std::string>{"back.down", "back.up", "back.click"}));
}

TEST_F(InputRoutingTest, DragStartsOnlyPastTheThreshold) {
    Square(driver.Scene(), "box", {100, 100});
    driver.Press({100, 100});
    // 7 units from the press is still no drag, while 9 units is one. The move that crosses the
    // threshold gives both a begin and a first drag. On release the order is up, click, end, and
    // the box still gets its click because no other node took the drag.
    driver.Move({107, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"box.down"}));
    driver.Move({109, 100});
    driver.Move({120, 100});
    driver.Release({120, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"box.down", "box.begin", "box.drag", "box.drag", "box.up",
                                             "box.click", "box.end"}));
}

TEST_F(InputRoutingTest, ADragTakenByTheScrollViewCancelsTheButtonsClick) {
    Node& view = Square(driver.Scene(), "view", {300, 300}, false);
    view.sizeDelta = {400, 200};
    view.AddComponent<RectMask>();
    Node& content = view.CreateChild("content");
    content.sizeDelta = {800, 200};
    auto& scroll = view.AddComponent<ScrollView>();
    // The content is 800 wide in a 400 wide view, which leaves room to scroll sideways.
    scroll.content = content;
    scroll.vertical = false;
    Node& buttonNode = Square(content, "button", {300, 300}, false);
    auto& button = buttonNode.AddComponent<Button>();
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    driver.Frames(1);

    driver.Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    driver.Press({300, 300});
    EXPECT_EQ(button.CurrentState(), Button::State::Pressed);
    // 20 units is past the drag threshold. The button handles no drags, so the scroll view above
    // it takes this one and the button loses its press; the release further on then gives no click
    // and the count stays at 1.
    driver.Move({280, 300});
    EXPECT_EQ(button.CurrentState(), Button::State::Normal) << "the drag released the button";
    driver.Move({250, 300});
    driver.Release({250, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(content.anchoredPosition.x, 0.0f) << "the scroll view moved its content";

    button.interactable = false;
    driver.Frames(1);
    // The content has been dragged to the left, so the button is no longer centred at (300, 300).
    // Its place is worked out anew, or the tap could miss it and the test would pass without
    // trying the disabled button.
    driver.Tap({content.LocalToWorld(buttonNode.LocalPosition())});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(buttonNode.GetComponent<Image>()->DrawColor(), button.disabledColor);
}

TEST_F(InputRoutingTest, EveryDragHandlerOnTheNodeHearsTheDrag) {
    // A pager sits beside the scroll view on one node and snaps when the drag ends.
    Node& view = Square(driver.Scene(), "pager", {300, 300});
    view.AddComponent<ScrollView>().content = view.CreateChild("content");
    // 50 units in five steps are 10 a step, so the first step already crosses the threshold: one
    // begin and five drags.
    driver.Drag({300, 300}, {250, 300}, 5);
    EXPECT_EQ(log,
              (std::vector<std::string>{"pager.down", "pager.begin", "pager.drag", "pager.drag", "pager.drag",
                                        "pager.drag", "pager.drag", "pager.up", "pager.click", "pager.end"}));
    EXPECT_FALSE(view.GetComponent<ScrollView>()->Dragging()) << "the scroll view heard the end too";
}

TEST_F(InputRoutingTest, ButtonPicturesFollowItsState) {
    Node& node = Square(driver.Scene(), "start", {100, 100}, false);
    node.GetComponent<Image>()->picture = "start";
    auto& button = node.AddComponent<Button>();
    button.transition = Button::Transition::PictureSwap;
    button.pressedPicture = "start_pressed";
    button.disabledPicture = "locked";
    auto picture = [&node] { return node.GetComponent<Image>()->picture; };
    driver.Press({100, 100});
    EXPECT_EQ(picture(), "start_pressed");
    driver.Release({100, 100});
    EXPECT_EQ(picture(), "start");
    // The press and release pictures are read straight after the event, but a change of
    // interactable is given a frame to show.
    button.interactable = false;
    driver.Frames(1);
    EXPECT_EQ(picture(), "locked");
}

TEST_F(InputRoutingTest, FingersAreTrackedApartAndACancelGivesNoClick) {
    Square(driver.Scene(), "left", {100, 100});
    Square(driver.Scene(), "right", {400, 100});
    // The last argument tells the fingers apart. Finger 2 moves 20 units and starts a drag while
    // finger 1 is still down, and finger 1 still gets its own click. The cancel ends finger 2 with
    // up and end, so handlers can clean up, but without a click.
    driver.Send(PointerEvent::Type::Press, {100, 100}, 1);
    driver.Send(PointerEvent::Type::Press, {400, 100}, 2);
    driver.Send(PointerEvent::Type::Move, {420, 100}, 2);
    driver.Send(PointerEvent::Type::Release, {100, 100}, 1);
    driver.Send(PointerEvent::Type::Cancel, {420, 100}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"left.down", "right.down", "right.begin", "right.drag",
                                             "left.up", "left.click", "right.up", "right.end"}));
}

TEST_F(InputRoutingTest, PersistentRootIsOnTopOfTheScene) {
    Square(driver.Scene(), "scene", {100, 100});
    // Both squares cover the same spot, so the root they hang from decides which one is hit.
    Square(driver.stage.PersistentRoot(), "cover", {100, 100});
    driver.Tap({100, 100});
    EXPECT_EQ(log.front(), "cover.down");
}

TEST_F(InputRoutingTest, BackKeyIsSeenDuringOneFrame) {
    class BackWatcher : public Cloneable<BackWatcher> {
    public:
        int seen = 0;

    protected:
        // Adds one for each frame in which the stage reports the key as going down. The key is
        // held for three frames and then released, and the count must still be 1.
        void Update(float) override { seen += GetStage()->GetKeyDown(KeyEvent::Key::Back) ? 1 : 0; }
    };
    auto& watcher = driver.Scene().CreateChild("watcher").AddComponent<BackWatcher>();
    driver.stage.Key({KeyEvent::Key::Back, true});
    driver.Frames(3);
    driver.stage.Key({KeyEvent::Key::Back, false});
    driver.Frames(1);
    EXPECT_EQ(watcher.seen, 1);
}

}  // namespace
}  // namespace Orvane
