// Finding a data file: the current directory, then the folders after it, in order.
#include "platform/data_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/files.hpp"
#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Builds three folders that hold the same names in different combinations and checks which copy
// the search returns, then checks the default list of folders. An empty path in the list stands
// for the current directory, so the first test has to change that directory for the whole process
// and put it back at the end.
TEST(DataFiles, TheFirstFolderThatHoldsTheFileWins) {
    const support::ScratchDir dir("data-files");
    const fs::path here = dir.path() / "here";
    const fs::path beside = dir.path() / "beside";
    const fs::path installed = dir.path() / "installed";
    for (const fs::path& folder : {here, beside, installed}) fs::create_directory(folder);
    support::writeFile(installed / "a.txt", "");
    support::writeFile(installed / "b.txt", "");
    support::writeFile(beside / "b.txt", "");
    fs::create_directory(here / "c.txt");  // a folder of that name is no data file
    support::writeFile(installed / "c.txt", "");

    const auto saved = fs::current_path();
    fs::current_path(here);
    const std::vector<fs::path> folders{fs::path(), beside, installed};
    EXPECT_EQ(findDataFile("a.txt", folders), installed / "a.txt");
    EXPECT_EQ(findDataFile("b.txt", folders), beside / "b.txt");
    EXPECT_EQ(findDataFile("c.txt", folders), installed / "c.txt");
    // With no match the bare name comes back, not an empty path.
    EXPECT_EQ(findDataFile("none.txt", folders), fs::path("none.txt"));
    support::writeFile(here / "b.txt", "");  // the user's own copy
    // An empty folder joined with the name gives just "b.txt", so a hit here stays relative.
    EXPECT_EQ(findDataFile("b.txt", folders), fs::path("b.txt"));
    fs::current_path(saved);
}

TEST(DataFiles, FoldersStartHereThenBesideTheProgramEachOnce) {
    const std::vector<fs::path> folders = dataFolders();
    // Stops the test on a short list, since the next lines index into it.
    ASSERT_GE(folders.size(), 3u);
    EXPECT_EQ(folders[0], fs::path());
    EXPECT_EQ(folders[1], fs::read_symlink("/proc/self/exe").parent_path());
    for (auto i = folders.begin(); i != folders.end(); ++i) {
        EXPECT_EQ(std::find(i + 1, folders.end(), *i), folders.end()) << *i;
    }
}

}  // namespace
}  // namespace platform
