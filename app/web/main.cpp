// The browser entry point: installs the page's platform services and runs the app.
#include "app/web/DemoApplication.h"
#include "platform/web/WebRuntime.h"

#include <memory>

int main() {
    static Orvane::WebRuntime runtime(std::make_unique<Orvane::DemoApplication>());
    runtime.Start();
    return 0;
}
