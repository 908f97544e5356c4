/*
 * Checks that music asked for too early is kept until its file has content, then started once. The
 * fixture plays the part of the arriving pack by rewriting the file, and a headless speaker notes
 * what is really played.
 */
#include "platform/common/MusicThatWaits.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/headless/Headless.h"
#include "support/TemporaryFolder.h"

// In a page the music's file is there from the start but empty until its pack has come.

namespace tiffin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MusicThatWaitsFor : testing::Test {
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next call looks.
    void fill(const char* text) { std::ofstream(tune) << text; }

    TemporaryFolder folder;
    std::filesystem::path tune = folder.path() / "bg.mp3";
    std::vector<std::string> played;
    HeadlessAudio speaker{[this](std::string_view kind, std::string_view detail) {
        played.push_back(std::string(kind) + " " + std::string(detail));
    }};
    MusicThatWaits music{speaker};
};

TEST_F(MusicThatWaitsFor, ItsFileStartsOnceItHasComeAndNotBefore) {
    fill("");
    // Accepted although nothing plays yet: waiting is no failure.
    EXPECT_TRUE(music.playMusic(tune));
    EXPECT_FALSE(music.startIfArrived());
    EXPECT_THAT(played, IsEmpty());

    fill("ID3");
    const auto started = music.startIfArrived();
    ASSERT_TRUE(started);
    EXPECT_EQ(started->file, tune);
    EXPECT_TRUE(started->played);
    EXPECT_FALSE(music.startIfArrived()) << "started twice";
    EXPECT_THAT(played, ElementsAre("music bg.mp3"));
}

TEST_F(MusicThatWaitsFor, NothingOnceStoppedAndAtOnceWhenItIsAlreadyThere) {
    fill("");
    music.playMusic(tune);
    // Stopping also forgets the tune that waits, so the file's arrival starts nothing.
    music.stopMusic();
    fill("ID3");
    EXPECT_FALSE(music.startIfArrived());
    EXPECT_THAT(played, IsEmpty());

    music.playMusic(tune);
    EXPECT_THAT(played, ElementsAre("music bg.mp3"));
    EXPECT_FALSE(music.startIfArrived());
}

}  // namespace
}  // namespace tiffin
