/*
 * Gives the page a function that describes a scene node as a JavaScript object, by way of an
 * exported C function returning JSON text.
 */
#include "platform/web/SceneStateProbe.h"

#include "platform/scene/Node.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Stage.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Orvane {
namespace {

// Not owned: the stage has to live for as long as the page may ask.
Stage* exposedStage = nullptr;

// clang-format off
EM_JS(void, JsInstallDescribe, (), {
    Module.orvaneDescribe = function(name) {
        return JSON.parse(ccall("OrvaneDescribeNode", "string", ["string"], [name]));
    };
});
// clang-format on

}  // namespace

void ExposeSceneState(Stage& stage) {
    exposedStage = &stage;
    JsInstallDescribe();
}

}  // namespace Orvane

// The JSON text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* OrvaneDescribeNode(const char* name) {
    using namespace Orvane;
    static std::string text;
    const Node* node = exposedStage ? exposedStage->Find(name) : nullptr;
    // The bare word null is valid JSON, so JSON.parse gives the page a null.
    text = node ? NodeState::Describe(*node, exposedStage->ScreenSize().y, true).dump() : "null";
    return text.c_str();
}
