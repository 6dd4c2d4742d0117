#pragma once

#include "app/ShellTemplates.h"
#include "course/CPlayerPrefs.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Stage.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "platform/services/SilentAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Orvane {

// A running stage with an in-memory store, the packaged resources and a
// recording silent audio device; time advances by hand, 1/60 s a frame.
class ShellStage : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    ShellStage() {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) stage.Frame(FRAME);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds / FRAME - 1e-3f))); }
    double Now() const { return stage.Clock().Time(); }

    // The app's persistent root (players and fader) on the stage, created.
    Node& AddGameMaster() {
        Node& root = Instantiate(templates.GameMasterTemplate(), stage.PersistentRoot());
        RunFrames(1);
        return root;
    }

    const std::vector<AudioRecord>& Records() const { return audio.Records(); }
    std::vector<AudioRecord> RecordsOf(AudioRecord::Action action) const {
        std::vector<AudioRecord> found;
        for (const AudioRecord& record : Records())
            if (record.action == action) found.push_back(record);
        return found;
    }

    MemoryPreferencesStore store;
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    SilentAudioDevice audio{true};
    SeededRandomSource random{7};
    ShellTemplates templates;
    // Installed before the stage is built and kept until it is gone.
    ScopedServices services{
        {.preferences = &store, .resources = &resources, .random = &random, .audio = &audio}};
    Stage stage;
};

}  // namespace Orvane
