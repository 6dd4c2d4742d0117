// The browser entry point: installs the page's platform services and runs the
// same stage and scenes as the desktop app ("?bench" opens the recogniser bench,
// "?report" the grown-up's report,
// "?dialog=NAME" opens a dialog on the first screen).
#include "app/AppStartup.h"
#include "app/dialogs/DialogPreview.h"
#include "platform/core/Log.h"
#include "platform/services/Translation.h"
#include "platform/web/PageLanguages.h"
#include "platform/web/PageParameters.h"
#include "platform/web/SceneStateProbe.h"
#include "platform/web/WebRuntime.h"
#include "platform/web/WebServices.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

int main() {
    using namespace Orvane;
    auto services = WebServices::Start();
    if (!services) {
        Log("orvane: cannot start: " + services.ErrorMessage());
        std::abort();
    }
    // All live as long as the page: the frame loop keeps running after main returns.
    static std::unique_ptr<WebServices> installed = std::move(services).Value();
    static WebRuntime runtime;
    // "?language=de" speaks German whatever the browser prefers (automation).
    const std::string language = PageParameter("language");
    Translation::deviceLanguages = language.empty() ? PageLanguages() : std::vector<std::string>{language};
    // "?bench" opens the recogniser bench, "?report" the report, "?lesson=1:0" a lesson; otherwise home.
    const SceneIndex first = PageHasParameter("bench") ? SceneIndex::Bench
                             : PageHasParameter("report")
                                 ? SceneIndex::Report
                                 : AppStartup::OpenLesson(PageParameter("lesson")).value_or(SceneIndex::Home);
    DialogPreview::openOnStart = PageParameter("dialog");
    static AppStartup app(
        runtime.Audio(), runtime.Urls(), first,
        DialogPreview::openOnStart.empty() ? AppStartup::Launch::Plain : AppStartup::Launch::Shaped);
    ExposeSceneState(app.GetStage());
    runtime.Start(app.GetStage());
    return 0;
}
