#include "platform/services/ScopedServices.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Orvane {
namespace {

struct MissingService {
    std::string name;
    std::function<void()> use;
};

// Every accessor, with no service installed: the process stops with a line naming
// the missing service, in release builds too (not only through an assertion).
TEST(ServicesDeathTest, AMissingServiceIsFatalAndNamed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const MissingService cases[] = {
        {"preferences", [] { Services::Preferences(); }},
        {"resources", [] { Services::Resources(); }},
        {"clock", [] { Services::Clock(); }},
        {"random", [] { Services::Random(); }},
        {"cipher", [] { Services::Cipher(); }},
        {"audio", [] { Services::Audio(); }},
        {"webRequest", [] { Services::Web(); }},
        {"urlOpener", [] { Services::Urls(); }},
    };
    const ScopedServices none{{}};
    for (const MissingService& missing : cases) {
        SCOPED_TRACE(missing.name);
        EXPECT_DEATH(missing.use(),
                     "the " + missing.name + " service was used before the runtime installed it");
    }
}

}  // namespace
}  // namespace Orvane
