// Finding a normal file in the current directory.
#include "platform/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/files.hpp"
#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

// Sets up scratch folders and looks names up from inside them, then looks beside the test's own
// executable, whose path comes from /proc/self/exe. Two tests change the working directory of the
// whole process and restore it before they end, while the scratch folder still exists.
TEST(Files, FindsOnlyNormalFilesOfExactlyThatNameHere) {
    const support::ScratchDir dir("files");
    support::writeFile(dir.path() / "ornex", "x");
    std::filesystem::create_directory(dir.path() / "folder");
    std::filesystem::create_directory(dir.path() / "sub");
    support::writeFile(dir.path() / "sub" / "inner", "x");
    // A relative link target is resolved from the folder of the link, so this one reaches "ornex"
    // in the same scratch folder.
    std::filesystem::create_symlink("ornex", dir.path() / "link");
    std::filesystem::create_symlink("folder", dir.path() / "dirlink");

    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // A link counts as what it points to: "link" is found, "dirlink" is not. "sub/inner" and
    // "./ornex" do exist, but are turned down because the name contains a folder part.
    struct Case {
        const char* name;
        bool found;
    } const cases[] = {
        {"ornex", true},   {"link", true},     {"ORNEX", false},     {"ornex.exe", false},
        {"folder", false}, {"dirlink", false}, {"sub/inner", false}, {"./ornex", false},
        {"", false},       {"missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = findInCurrentDirectory(c.name);
        EXPECT_EQ(found.has_value(), c.found);
        if (found) {
            EXPECT_EQ(*found, std::string("./") + c.name);
        }
    }
    std::filesystem::current_path(saved);
}

TEST(Files, FindsFilesBesideTheRunningExecutable) {
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(findBesideExecutable(exe.filename().string()), exe.string());
    EXPECT_EQ(findBesideExecutable("no-such-file-here"), std::nullopt);
    // This path leads back to the executable's own folder, which exists, so nullopt here is not
    // due to a missing entry.
    EXPECT_EQ(findBesideExecutable("../" + exe.parent_path().filename().string()), std::nullopt);
}

// A program planted in a shared working directory must not run in place of the suite's own.
TEST(Files, SuiteProgramsComeFromBesideTheProgramNeverFromTheWorkingDirectory) {
    const support::ScratchDir dir("suite-program");
    support::writeFile(dir.path() / "planted", "#!/bin/sh\n");
    // Made executable so that a missing permission cannot be the reason it is not found.
    std::filesystem::permissions(dir.path() / "planted", std::filesystem::perms::owner_all);
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    EXPECT_EQ(findSuiteProgram("planted"), std::nullopt);
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    // Looked up while the scratch folder is still current, which shows that the working directory
    // does not matter.
    EXPECT_EQ(findSuiteProgram(exe.filename().string()), exe.string());
    std::filesystem::current_path(saved);
}

}  // namespace
}  // namespace platform
