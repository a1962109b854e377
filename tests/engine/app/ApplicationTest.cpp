/*
 * Saves a new preference value, pauses the application and reads the file straight back, fifty
 * times over with background saving started. Pause must therefore not return before the pending
 * write has reached the disk.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/storage/BackgroundSaves.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"

namespace purrlark {
namespace {

TEST(Application, WhatWasSavedIsOnTheDiskOnceMinimised) {
    const TemporaryFolder saves;
    Application application({.dataDir = saves.Path()});
    BackgroundSaves::Start();
    for (int count = 1; count <= 50; ++count) {
        Preferences::SetInt("Count", count);
        application.Pause();
        const Json stored = ParseJson(ReadFile(saves.Path() / "Preferences.json"), "Preferences.json");
        // Counting starts at 1, so the fallback 0 for a missing entry cannot pass.
        ASSERT_EQ(stored.value("Count", 0), count);
        application.Resume();
    }
}

} // namespace
} // namespace purrlark
