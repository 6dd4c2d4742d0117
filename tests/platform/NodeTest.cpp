/*
 * Tests the node tree: component lifecycle, deferred destruction, handles, sibling order,
 * placement and copying. Journal components write the lifecycle calls they get into a list owned
 * by the test, so the expected order can be compared as a whole. Tests of lifecycle and
 * destruction use a StageDriver, because components wake only on a stage and destroyed nodes go at
 * the end of a frame. Ordering and geometry are tested on bare nodes, with no stage and no frame.
 */
#include "platform/scene/CloneMap.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

#include "StageDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

// Writes every lifecycle step it receives into a shared journal.
class Journal : public Cloneable<Journal> {
public:
    // May be null, and then nothing is noted. A component added to an active node on the stage
    // wakes before a test can set this.
    std::vector<std::string>* journal = nullptr;
    std::string label = "c";
    std::function<void(Journal&)> onUpdate;

    void Note(const std::string& step) const {
        if (journal) journal->push_back(label + "." + step);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override {
        Note("Update");
        // Runs after the step is noted, so what the callback causes comes later in the journal.
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

TEST(NodeTest, LifecycleRunsInOrderOnAStage) {
    std::vector<std::string> journal;
    StageDriver driver;
    auto node = std::make_unique<Node>("n");
    node->AddComponent<Journal>().journal = &journal;
    EXPECT_TRUE(journal.empty()) << "nothing runs off the stage";

    // Awake and OnEnable run inside AddChild, while Start waits for the first frame. The journal
    // was set while the node was off the stage, so neither is missed.
    Node& added = driver.Scene().AddChild(std::move(node));
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    driver.Frames(2);
    added.SetActive(false);
    driver.Frames(1);
    // The second activation gives OnEnable again, but no second Awake or Start. The node still
    // gets an Update in the frame in which it is destroyed.
    added.SetActive(true);
    Destroy(added);
    EXPECT_EQ(journal.back(), "c.OnEnable") << "destruction waits for the end of the frame";
    driver.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.Update",
                                                 "c.OnDisable", "c.OnEnable", "c.Update", "c.OnDisable",
                                                 "c.OnDestroy"}));
}

TEST(NodeTest, InactiveNodeWakesOnFirstActivationAndDisabledComponentGetsNoUpdates) {
    std::vector<std::string> journal;
    StageDriver driver;
    Node& node = driver.Scene().CreateChild("n");
    node.SetActive(false);
    auto& journalComponent = node.AddComponent<Journal>();
    journalComponent.journal = &journal;
    driver.Frames(1);
    EXPECT_TRUE(journal.empty());
    node.SetActive(true);
    // Disabled before its first frame, the component gets OnDisable at once, and neither Start nor
    // Update.
    journalComponent.SetEnabled(false);
    driver.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable"}));
}

TEST(NodeTest, HandlesAnswerGoneOnceTheTargetIsDestroyed) {
    StageDriver driver;
    Node& parent = driver.Scene().CreateChild("parent");
    Node& child = parent.CreateChild("child");
    Ref<Node> parentRef = parent, childRef = child;
    Ref<Image> imageRef = child.AddComponent<Image>();
    // A handle converted to the base type has to notice the end of the same target.
    Ref<Component> asBase = imageRef;

    // Destroying the parent takes the child and its image along, so all four handles have to turn
    // empty.
    Destroy(parent);
    EXPECT_TRUE(childRef) << "still there until the frame ends";
    driver.Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(imageRef);
    EXPECT_EQ(asBase.Get(), nullptr);
    EXPECT_EQ(driver.Scene().ChildCount(), 0u);

    Node& other = driver.Scene().CreateChild("other");
    Ref<Text> textRef = other.AddComponent<Text>();
    Destroy(*textRef);
    driver.Frames(1);
    EXPECT_FALSE(textRef);
    EXPECT_TRUE(Ref<Node>(other)) << "destroying a component keeps its node";
    EXPECT_EQ(other.Components().size(), 0u);
}

TEST(NodeTest, DestructionDuringTraversalWaitsForTheEndOfTheFrame) {
    std::vector<std::string> journal;
    StageDriver driver;
    Node& first = driver.Scene().CreateChild("first");
    Node& second = driver.Scene().CreateChild("second");
    auto& killer = first.AddComponent<Journal>();
    killer.journal = &journal;
    killer.label = "first";
    auto& victim = second.AddComponent<Journal>();
    victim.journal = &journal;
    victim.label = "second";
    Ref<Node> secondRef = second;
    // Destroys a node that has yet to update, and the one whose Update is running. Both finish the
    // frame, so second.Update still appears. Removal then follows the order of the requests,
    // second before first, and the repeated request adds nothing.
    killer.onUpdate = [&second, &first](Journal&) {
        Destroy(second);
        Destroy(first);
        Destroy(second);  // twice is once
    };
    journal.clear();
    driver.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Start", "second.Start", "first.Update",
                                                 "second.Update", "second.OnDisable", "second.OnDestroy",
                                                 "first.OnDisable", "first.OnDestroy"}));
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(driver.Scene().ChildCount(), 0u);
}

TEST(NodeTest, SiblingOrderAndFinding) {
    Node root("root");
    for (const char* name : {"a", "b", "c", "d"}) root.CreateChild(name);
    auto order = [&root] {
        std::string names;
        for (auto& child : root.Children()) names += child->name;
        return names;
    };
    root.Child(0).SetAsLastSibling();
    EXPECT_EQ(order(), "bcda");
    root.Child(2).SetAsFirstSibling();
    EXPECT_EQ(order(), "dbca");
    // The index counts after the node has been taken out: without d the order is "bca", and d at 2
    // gives "bcda".
    root.Child(0).SetSiblingIndex(2);
    EXPECT_EQ(order(), "bcda");
    EXPECT_EQ(root.Child(3).SiblingIndex(), 3);
    root.CreateChild("e", 1);
    EXPECT_EQ(order(), "becda");

    root.Find("c")->CreateChild("deep").CreateChild("leaf").AddComponent<Text>();
    root.Find("a")->AddComponent<Text>();
    EXPECT_EQ(root.GetComponentsInChildren<Text>().size(), 2u);
    // Find follows a path of child names and gives null when a step is missing, while
    // FindDescendant finds a bare name at any depth.
    EXPECT_EQ(root.Find("c/deep/leaf")->name, "leaf");
    EXPECT_EQ(root.Find("c/missing"), nullptr);
    EXPECT_EQ(root.FindDescendant("leaf")->PathFromRoot(), "root/c/deep/leaf");
}

struct PlacementCase {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 expectedPosition, expectedSize;
};

TEST(NodeTest, AnchorsAndPivotPlaceTheRectangle) {
    // Parent: 200 x 100 with its pivot at the bottom-left, so its frame spans (0,0)..(200,100).
    const PlacementCase cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {100, 50}, {20, 10}},
        {{0, 0}, {0, 0}, {0, 0}, {5, 6}, {20, 10}, {5, 6}, {20, 10}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -5}, {20, 10}, {190, 95}, {20, 10}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {100, 50}, {180, 90}},  // stretched with margins
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 100}, {200, 30}},       // a top bar
    };
    // The size is the parent's size times the anchor span, plus sizeDelta: the stretched case
    // gives 200 - 20 = 180 by 100 - 10 = 90. The position is the point that the pivot picks
    // between the anchors, plus anchoredPosition: for the top bar, x = 0.5 * 200 = 100 and y =
    // 100.
    for (const auto& c : cases) {
        Node parent("parent");
        parent.pivot = {0, 0};
        parent.sizeDelta = {200, 100};
        Node& child = parent.CreateChild("child");
        child.anchorMin = c.anchorMin;
        child.anchorMax = c.anchorMax;
        child.pivot = c.pivot;
        child.anchoredPosition = c.anchoredPosition;
        child.sizeDelta = c.sizeDelta;
        EXPECT_EQ(child.LocalPosition(), c.expectedPosition);
        EXPECT_EQ(child.Size(), c.expectedSize);
        // Setting the local position has to work back through whichever anchors the case uses,
        // stretched ones included.
        child.SetLocalPosition({7, 8});
        EXPECT_EQ(child.LocalPosition(), (Vector2{7, 8}));
    }
}

TEST(NodeTest, WorldAndLocalConversionsRoundTripThroughScaleAndRotation) {
    Node root("root");
    root.pivot = {0, 0};
    root.sizeDelta = {1000, 1000};
    Node& box = root.CreateChild("box");
    box.anchorMin = box.anchorMax = {0, 0};
    box.anchoredPosition = {300, 200};
    box.localScale = {2, 2};
    box.rotation = 90;
    // Scale comes first, then an anticlockwise turn, then the offset: (10, 0) becomes (20, 0),
    // then (0, 20), then (300, 220). Backwards, (280, 210) is (-20, 10) from the box, (10, 20)
    // after turning back and (5, 10) after halving.
    EXPECT_NEAR(box.LocalToWorld({10, 0}).x, 300, 1e-3);
    EXPECT_NEAR(box.LocalToWorld({10, 0}).y, 220, 1e-3);
    Vector2 local = box.WorldToLocal({280, 210});
    EXPECT_NEAR(local.x, 5, 1e-3);
    EXPECT_NEAR(local.y, 10, 1e-3);
    // Drawing coordinates start at the top-left corner, unlike local ones, which start at the
    // pivot.
    EXPECT_EQ(box.LocalToDrawing({-50, 50}), (Vector2{0, 0})) << "top-left of a 100 x 100 box";
}

// A component holding a handle into its own tree and one outside it.
class Linked : public Cloneable<Linked> {
public:
    Ref<Text> label;
    Ref<Node> outside;
    int value = 0;
    // Points a handle into the copied tree at the matching copy and leaves one to the outside
    // alone. A new handle field has to be added here, or copies would go on using the template's
    // object.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(label);
        map.Remap(outside);
    }
};

TEST(NodeTest, InstantiateCopiesTheTreeAndRedirectsInnerHandles) {
    std::vector<std::string> journal;
    StageDriver driver;
    Node& elsewhere = driver.Scene().CreateChild("elsewhere");
    Node row("row-template");  // a template off the stage
    row.sizeDelta = {30, 40};
    Node& label = row.CreateChild("label");
    auto& text = label.AddComponent<Text>();
    text.text = "7";
    auto& linked = row.AddComponent<Linked>();
    linked.label = text;
    linked.outside = elsewhere;
    linked.value = 5;
    // The copy takes over this pointer, so its Awake is noted as well. The template itself is
    // never on the stage and adds nothing.
    row.AddComponent<Journal>().journal = &journal;

    Node& parent = driver.Scene().CreateChild("parent");
    parent.CreateChild("x");
    parent.CreateChild("y");
    // Index 1 puts the copy between x and y.
    Node& copy = Instantiate(row, parent, 1);
    EXPECT_EQ(copy.SiblingIndex(), 1);
    EXPECT_EQ(copy.sizeDelta, (Vector2{30, 40}));
    auto* copied = copy.GetComponent<Linked>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 5);
    EXPECT_EQ(copied->label.Get(), copy.Find("label")->GetComponent<Text>());
    EXPECT_NE(copied->label.Get(), &text);
    EXPECT_EQ(copied->outside.Get(), &elsewhere);
    EXPECT_EQ(copied->label->text, "7");
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"})) << "only the copy woke";
}

}  // namespace
}  // namespace Orvane
