// The app started on a device with learners: the home screen runs on the
// current learner's store, and what the app caches of a store follows a switch.
#include "LearnerServices.h"

#include "course/CUtils.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/headless/HeadlessRuntime.h"
#include "recognition/OwnPatterns.h"
#include "screens/TopicButton.h"
#include "tests/app/StoreActions.h"

namespace Orvane {
namespace {

class AppLearnersTest : public LearnerServices {
protected:
    AppLearnersTest() {
        runtime.Attach(app.GetStage());
        runtime.RunSeconds(0.5f);
    }

    HeadlessRuntime runtime{{.resourceRoot = ORVANE_RESOURCE_DIR}};
    SeededRandomSource random{7};
    ScopedServices frame{ScopedServices::CurrentWith([this](Services::Set& set) {
        set.clock = &runtime.FrameClock();
        set.random = &random;
    })};
    AppStartup app{runtime.Audio(), runtime.Urls(), SceneIndex::Home};
};

TEST_F(AppLearnersTest, TheAppSeesTheCurrentLearnersStoreAndItsOwnPatternsFollowASwitch) {
    EXPECT_NE(&Services::Preferences(), &device) << "the app's store is the routed one";
    const std::string mia = Learners::Current().id;
    OwnPatterns::SetDigit(1, OwnPatterns::FromDrawing(StoreActions::Line(false), {0.0f}));
    ASSERT_EQ(OwnPatterns::Patterns().size(), 1u);
    EXPECT_TRUE(stores.Open(mia).preferences->HasKey(OwnPatterns::KEY));

    const std::string ben = *Learners::Add("Ben", "pet:1");
    Learners::Switch(ben);
    EXPECT_TRUE(OwnPatterns::Patterns().empty()) << "Ben's boxes read without Mia's handwriting";
    Learners::Switch(mia);
    EXPECT_EQ(OwnPatterns::Patterns().size(), 1u);
}

}  // namespace
}  // namespace Orvane
