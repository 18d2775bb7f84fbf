#include <gtest/gtest.h>

#include "TestFolder.h"
#include "core/ProgramFolder.h"

namespace yx {
namespace {

TEST(ProgramFolder, FileNamesMatchWithoutRegardToCase) {
    test::TestFolder folder;
    folder.write("ok.wav", "x");
    folder.write("data/QELTData.dat", "x");
    ProgramFolder program(folder.path());
    EXPECT_EQ(program.path("OK.wav"), folder.file("ok.wav"));
    EXPECT_EQ(program.path("Data\\qeltdata.DAT"), folder.file("data/QELTData.dat"));
    EXPECT_TRUE(program.exists("OK.WAV"));
    // Missing parts keep the spelling given, so the path can be used to create the file.
    EXPECT_EQ(program.path("temp/Sound.mp3"), folder.file("temp/Sound.mp3"));
    EXPECT_FALSE(program.exists("temp/Sound.mp3"));
}

}  // namespace
}  // namespace yx
