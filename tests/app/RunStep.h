#pragma once

#include "automation/AutomationRunner.h"
#include "automation/AutomationScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Orvane {

// One automation step (docs/automation.md) run now; a failure fails the test.
inline void RunStep(AutomationRunner& runner, const nlohmann::json& step) {
    auto script = AutomationScript::Parse(nlohmann::json{{"steps", {step}}}.dump(), "test");
    ASSERT_TRUE(script) << script.ErrorMessage();
    auto ran = runner.Run(*script);
    ASSERT_TRUE(ran) << ran.ErrorMessage();
}

}  // namespace Orvane
