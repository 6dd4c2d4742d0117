// The bench scene as the app registers it: the preset drawing is recognised
// onto the readouts, and the mode tabs show one mode at a time.
#include "app/bench/BenchScene.h"
#include "platform/scene/Stage.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

class BenchSceneTest : public ::testing::Test {
protected:
    BenchSceneTest() {
        stage.Resize({1280.0f, 800.0f}, 2.0f);
        stage.LoadScene(AddBenchScene(stage));
        stage.Frame(0.0f);
        stage.Frame(1.0f / 60.0f);
    }
    void Click(const char* name) {
        Node* node = stage.Find(name);
        ASSERT_NE(node, nullptr) << name;
        node->GetComponentInChildren<Button>()->onClick();
        stage.Frame(1.0f / 60.0f);
    }
    const Text& TextOf(const char* name) const { return *stage.Find(name)->GetComponent<Text>(); }

    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    ScopedServices services{{.resources = &resources}};
    Stage stage;
};

TEST_F(BenchSceneTest, PresetFillsTheReadouts) {
    EXPECT_FALSE(stage.Find("Digit")->ActiveSelf());
    Click("Preset");
    EXPECT_TRUE(stage.Find("Digit")->ActiveSelf());
    EXPECT_FALSE(TextOf("Digit").text.empty());
    EXPECT_FALSE(TextOf("FirstPassDigit").text.empty());
    EXPECT_EQ(TextOf("Time1").text.rfind("Time: ", 0), 0u);
    // The shown list is the ranked list with its tabs widened.
    const std::string& shown = stage.Find("List1")->FindDescendant("Lines")->GetComponent<Text>()->text;
    EXPECT_NE(shown.find("|0|0   "), std::string::npos);
    EXPECT_EQ(shown.find('\t'), std::string::npos);
}

TEST_F(BenchSceneTest, ModeTabsShowOneModeAtATime) {
    Click("ModeGame 3");
    EXPECT_TRUE(stage.Find("MathGame3")->ActiveSelf());
    EXPECT_FALSE(stage.Find("NumberBox2Mode")->ActiveSelf());
    EXPECT_FALSE(stage.Find("MathGame1")->ActiveSelf());
    Click("ModeBox 2");
    EXPECT_TRUE(stage.Find("NumberBox2Mode")->ActiveSelf());
    EXPECT_FALSE(stage.Find("MathGame3")->ActiveSelf());
}

}  // namespace
}  // namespace Orvane
