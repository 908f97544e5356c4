/*
 * Checks that settings survive saving, damage, failed writes and use from two threads. Most tests
 * write through one store, then open a second one on the same file, so that what they compare has
 * come from the disk and not from memory. Stores built on the fixture's system report trouble to
 * its callback, which counts it in `problems`.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"
#include "support/Harness.h"

namespace tiffin {
namespace {

struct SettingsStore : testing::Test {
    // Must stay ahead of `file`, whose initialiser asks it for its path. The subfolder in that
    // path does not exist at first, so saving has to create it.
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "not made yet/settings.json";
    int problems = 0;
    HeadlessSystem system{[this](auto, auto) { ++problems; }};
};

TEST_F(SettingsStore, IsSavedOnBackgroundAndOnExit) {
    {
        Harness running({.dataFolder = file.parent_path()});
        settings().setInt("dish", -4);
        engine().enterBackground();
        EXPECT_EQ(Settings(file, system).getInt("dish"), -4);
        settings().setBool("music", true);
    }
    const Settings reloaded(file, system);
    EXPECT_TRUE(reloaded.getBool("music"));
    // A value stored as a bool reads as 0 when asked for as an int, and is not reported as a
    // problem.
    EXPECT_EQ(reloaded.getInt("music"), 0);
    EXPECT_FALSE(reloaded.getBool("never written"));
    EXPECT_EQ(problems, 0);
}

TEST_F(SettingsStore, ACorruptFileIsSetAsideAndDefaultsAreUsed) {
    // In turn: nothing at all, JSON cut off midway, valid JSON that is not an object, bytes with a
    // zero among them (hence the explicit length of 3), and nesting 100,000 deep, which could
    // exhaust the stack of a recursive parser.
    for (const std::string& damaged :
         {std::string(), std::string(R"({"music": true, "di)"), std::string("[true]"),
          std::string("\xff\0\xfe", 3), std::string(100'000, '[')}) {
        SCOPED_TRACE(damaged.substr(0, 20));
        ASSERT_TRUE(writeFileWhole(file, damaged));
        Settings store(file, system);
        EXPECT_FALSE(store.getBool("music"));
        store.setInt("dish", 2);
        store.flush();
        EXPECT_EQ(Settings(file, system).getInt("dish"), 2);
        EXPECT_EQ(readFile(file.string() + ".corrupt"), damaged);
        // Exactly one report per damaged file, from the first load: neither the flush nor the
        // second load may add another. The exchange resets the count for the next round.
        EXPECT_EQ(std::exchange(problems, 0), 1);
    }
}

TEST_F(SettingsStore, AnUnwritableFolderIsReportedOnceAndSavingIsTriedAgain) {
    ASSERT_TRUE(writeFileWhole(file.parent_path(), "a file in the folder's place, which stops even root"));
    Settings store(file, system);
    store.setInt("dish", 2);
    store.flush();
    store.flush();
    EXPECT_EQ(problems, 1);
    EXPECT_EQ(store.getInt("dish"), 2);

    std::filesystem::remove(file.parent_path());
    // Nothing has been set since the failed flushes, so this saves only if the store still counts
    // the value as unsaved.
    store.flush();
    EXPECT_EQ(Settings(file, system).getInt("dish"), 2);
}

TEST_F(SettingsStore, AWriteThatFailsHalfWayLeavesTheOldFile) {
    ASSERT_TRUE(writeFileWhole(file, "old"));
    const auto writeToFullDisk = [&] {
        const rlimit tenBytes{10, 10};
        // Going over the size limit raises this signal, which would kill the process. Once it is
        // ignored, the write fails with an error instead, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        std::_Exit(writeFileWhole(file, std::string(100, 'n')));
    };
    // Runs in a child process, so the limit and the ignored signal do not touch the other tests.
    // The exit code is the write's own result, and false, or 0, means that it reported failure.
    EXPECT_EXIT(writeToFullDisk(), testing::ExitedWithCode(false), "");
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

// Someone who can write to the folder plants links under the names that drafts once had.
TEST_F(SettingsStore, SavingReplacesAPlantedLinkAndNeverWritesThroughIt) {
    const TemporaryFolder elsewhere;
    const std::filesystem::path victim = elsewhere.path() / "precious";
    ASSERT_TRUE(writeFileWhole(victim, "precious"));
    const std::filesystem::path data = file.parent_path();
    std::filesystem::create_directories(data);
    const std::filesystem::path planted[] = {data / "settings.json.tmp", data / "RenderedImage.jpg.tmp"};
    for (const auto& link : planted) std::filesystem::create_symlink(victim, link);
    {
        Harness running({.dataFolder = data});
        settings().setInt("dish", 2);
        engine().enterBackground();
        RenderTexture().saveAsJpeg(data / "RenderedImage.jpg");
        running.wait(2 * Harness::kFrame);
        EXPECT_EQ(running.events.count("problem"), 0);
    }
    EXPECT_TRUE(readFile(victim) == "precious") << "the file that the links point at is untouched";
    EXPECT_EQ(Settings(file, system).getInt("dish"), 2);
    EXPECT_TRUE(readFile(data / "RenderedImage.jpg")->starts_with("\xff\xd8\xff"));
    EXPECT_TRUE(std::filesystem::is_symlink(planted[0]) && std::filesystem::is_symlink(planted[1]));
    // The four are the two links, the settings and the picture.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), {}), 4) << "no draft is left";
}

TEST_F(SettingsStore, TwoThreadsLoseNothing) {
    Settings store(file, system);
    const auto fill = [&](const std::string& prefix) {
        for (int i = 1; i <= 2000; ++i) store.setInt(prefix + std::to_string(i), i);
        store.flush();
    };
    std::thread other(fill, "a");
    fill("b");
    other.join();
    const Settings reloaded(file, system);
    for (int i = 1; i <= 2000; ++i) {
        // For i = 7 the sum must be 14; if one thread's value were lost and read as 0, it would be
        // 7.
        ASSERT_EQ(reloaded.getInt("a" + std::to_string(i)) + reloaded.getInt("b" + std::to_string(i)), 2 * i);
    }
}

}  // namespace
}  // namespace tiffin
