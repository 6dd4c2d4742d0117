// The browser entry point: installs the page's platform services and runs the
// same stage and scenes as the desktop app.
#include "app/DemoScene.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "platform/web/WebRuntime.h"
#include "platform/web/WebServices.h"

#include <cstdlib>
#include <memory>

int main() {
    auto services = Orvane::WebServices::Start();
    if (!services) {
        Orvane::Log("orvane: cannot start: " + services.ErrorMessage());
        std::abort();
    }
    auto stage = std::make_unique<Orvane::Stage>();
    Orvane::AddDemoScene(*stage);
    stage->LoadScene(0);
    // Both live as long as the page: the frame loop keeps running after main returns.
    static std::unique_ptr<Orvane::WebServices> installed = std::move(services).Value();
    static Orvane::WebRuntime runtime(std::move(stage));
    runtime.Start();
    return 0;
}
