// SPDX-License-Identifier: Zlib
#include "resources/file_search.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/sdl_test_env.h"

namespace {

using padui_test::TempDir;
using padui_test::WriteFile;

// A working directory with fonts/ and more/ below it.
class FileSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture's members are already built when SetUp runs, so the working directory has
        // been switched by now. Paths still go through dir.File, which ties each file to the
        // temporary directory.
        std::filesystem::create_directories(dir.File("fonts"));
        std::filesystem::create_directories(dir.File("more"));
        // A directory with a font's name: a search that asked only whether the path exists would
        // return it for "folder.ttf".
        std::filesystem::create_directories(dir.File("fonts/folder.ttf"));
        WriteFile(dir.File("fonts/only-in-fonts.ttf"), "x");
        // The same name in two listed directories, so only the order of the list decides which one
        // is returned.
        WriteFile(dir.File("fonts/both.ttf"), "x");
        WriteFile(dir.File("more/both.ttf"), "x");
        WriteFile(dir.File("here.ttf"), "x");
        WriteFile(dir.File("fonts/here.ttf"), "x");
    }

    // Must stay above cwd: members are built in the order they are declared, and cwd takes its
    // path from dir. They go in reverse, so cwd is destroyed before the directory.
    TempDir dir;
    padui_test::ScopedWorkingDirectory cwd{dir.Path()};
    SearchPathList paths{".", "fonts", "more"};
};

struct SearchCase {
    const char* name;
    const char* requested;
    bool found;
    const char* resolved;
};

class FindFileCases : public FileSearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(FindFileCases, ResolvesAsTheSearchOrderSays)
{
    const SearchCase& c = GetParam();
    // A value no case expects, so the rows that find nothing also prove that FindFile empties the
    // output instead of leaving it alone.
    std::string resolved = "stale";
    EXPECT_EQ(FindFile(c.requested, paths, resolved), c.found);
    EXPECT_EQ(resolved, c.resolved);
}

INSTANTIATE_TEST_SUITE_P(FileSearch, FindFileCases,
                         ::testing::Values(SearchCase{"BareNameFirst", "here.ttf", true, "here.ttf"},
                                           SearchCase{"FirstDirectoryThatHoldsIt", "only-in-fonts.ttf", true,
                                                      "fonts/only-in-fonts.ttf"},
                                           SearchCase{"EarlierDirectoryWins", "both.ttf", true, "fonts/both.ttf"},
                                           SearchCase{"DirectoriesAreNeverFound", "folder.ttf", false, ""},
                                           SearchCase{"DirectoryAsBareNameIsNotFound", "fonts", false, ""},
                                           SearchCase{"EmptyNameIsNotFound", "", false, ""},
                                           SearchCase{"MissingEverywhere", "none.ttf", false, ""}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileSearchTest, AbsoluteNamesAreUsedAsTheyAre)
{
    const std::string absolute = dir.File("more/both.ttf");
    std::string resolved;
    EXPECT_TRUE(FindFile(absolute, paths, resolved));
    EXPECT_EQ(resolved, absolute);
    EXPECT_EQ(GetAbsolutePath(absolute), absolute);
    // resolved still holds the path from the call above, so the empty string below must come from
    // this failed search.
    EXPECT_FALSE(FindFile(dir.File("nothing.ttf"), paths, resolved));
    EXPECT_EQ(resolved, "");
}

TEST_F(FileSearchTest, RelativeNamesArePrefixedWithTheCurrentDirectoryUnnormalised)
{
    const std::string cwdPath = std::filesystem::current_path().string();
    EXPECT_EQ(GetAbsolutePath("a/../b.ttf"), cwdPath + "/a/../b.ttf");
    EXPECT_EQ(GetAbsolutePath("x"), cwdPath + "/x");
    EXPECT_TRUE(FileExists("here.ttf"));
    EXPECT_FALSE(FileExists("fonts"));
}

TEST_F(FileSearchTest, EmptyListStillTriesTheBareName)
{
    std::string resolved;
    // The bare name is tried apart from the list, so here.ttf is found without any entry. both.ttf
    // lies only in fonts and more, and nothing names those here.
    EXPECT_TRUE(FindFile("here.ttf", SearchPathList{}, resolved));
    EXPECT_FALSE(FindFile("both.ttf", SearchPathList{}, resolved));
}

TEST_F(FileSearchTest, ResetLeavesOnlyTheCurrentDirectory)
{
    SearchPathList list{".", "a", "b"};
    ResetSearchPaths(list);
    EXPECT_EQ(list, SearchPathList{"."});
}

TEST(FileSearchFailure, VanishedWorkingDirectoryWarnsAndResolvesAgainstDot)
{
    padui_test::CapturedStdout out;
    std::string resolved;
    bool found = true;
    {
        TempDir gone;
        padui_test::ScopedWorkingDirectory cwd(gone.Path());
        // remove takes only an empty directory, so nothing may be written to it first. With the
        // working directory gone, asking for it fails with "no such file or directory", error 2,
        // which the warning prints as 0x2.
        std::filesystem::remove(gone.Path());
        found = FindFile("anything.ttf", SearchPathList{"."}, resolved);
    }
    EXPECT_FALSE(found);
    EXPECT_NE(out.Text().find("Warning: GetCurrentDirectory failed, error=0x2\n"), std::string::npos) << out.Text();
}

}  // namespace
