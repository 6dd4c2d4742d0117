#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "recognition/OwnPatterns.h"
#include "recognition/SecondOpinion.h"
#include "tests/ArrivingResources.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

// The web app's lesson resources come behind its first frame: whatever a box
// reads before they are in must not stay as the answer once they have arrived.
TEST(ArrivingPatternsTest, NothingReadWhileTheResourcesArriveIsKept) {
    ArrivingResources resources;
    MemoryPreferencesStore store;
    ScopedServices services{{.preferences = &store, .resources = &resources}};
    OwnPatterns::Reload();
    EXPECT_TRUE(OwnPatterns::ReadingSet()->NumberDatas().empty());
    EXPECT_EQ(SecondOpinion::Packaged(), nullptr);

    resources.arriving = false;
    OwnPatterns::CheckPackaged();
    EXPECT_FALSE(OwnPatterns::ReadingSet()->NumberDatas().empty());
    EXPECT_FALSE(OwnPatterns::Packaged()->NumberDatas().empty());
    EXPECT_NE(SecondOpinion::Packaged(), nullptr);
}

}  // namespace
}  // namespace Orvane
