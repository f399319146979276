// Running a child program: its result, its signal dispositions, and the parent's meanwhile.
#include "platform/child_program.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string_view>

#include "tests/support/files.hpp"
#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A shell script in the directory, executable when asked.
fs::path writeScript(const support::ScratchDir& dir, std::string_view script,
                     bool executable = true) {
    const fs::path file = dir.path() / "child";
    support::writeFile(file, script);
    // Adds the owner's execute bit and keeps the others, so it can't take a bit away: a script
    // meant to be not executable needs a newly created file.
    if (executable) fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
    return file;
}

// One way for a child to end and the result expected for it: its exit status, 128 plus the signal
// number when a signal killed it, or 127 when it could not be started.
struct ChildCase {
    const char* name;
    const char* script;  // nullptr: the file is not there at all
    bool executable;
    int expected;
};

TEST(ChildProgram, ReportsHowTheChildEnded) {
    const ChildCase cases[] = {
        {"exits 0", "#!/bin/sh\nexit 0\n", true, 0},
        {"exits 3", "#!/bin/sh\nexit 3\n", true, 3},
        {"killed by SIGTERM", "#!/bin/sh\nkill -TERM $$\n", true, 128 + SIGTERM},
        {"not executable", "#!/bin/sh\nexit 0\n", false, 127},
        {"missing", nullptr, false, 127},
    };
    const support::ScratchDir dir("child-program");
    for (const ChildCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir.path() / "child";
        // Each case starts without the file: a leftover would make the missing case run the
        // previous script, and could hand its execute bit to the next one. Removing a file that is
        // not there is no error, as in the first round.
        fs::remove(file);
        if (c.script != nullptr) writeScript(dir, c.script, c.executable);
        EXPECT_EQ(runChildProgram(file.string()), c.expected);
    }
}

TEST(ChildProgram, GetsItsArgumentsAsGiven) {
    const support::ScratchDir dir("child-program");
    // The script's exit status is that of its last test run, so 0 needs exactly two arguments,
    // with "a b" arriving as one.
    const fs::path file = writeScript(
        dir, "#!/bin/sh\n[ $# -eq 2 ] && [ \"$1\" = --colours=256 ] && [ \"$2\" = 'a b' ]\n");
    EXPECT_EQ(runChildProgram(file.string(), {"--colours=256", "a b"}), 0);
    // With no arguments the count test fails and the chain stops there with 1, which also differs
    // from the 127 of a child that never started.
    EXPECT_EQ(runChildProgram(file.string()), 1);
}

// The parent's signal dispositions as they are, and back as they were.
class SavedDisposition {
  public:
    // A null new action makes sigaction only read the current one.
    explicit SavedDisposition(int sig) : sig_(sig) { sigaction(sig, nullptr, &saved_); }
    ~SavedDisposition() { sigaction(sig_, &saved_, nullptr); }
    SavedDisposition(const SavedDisposition&) = delete;
    SavedDisposition& operator=(const SavedDisposition&) = delete;

  private:
    int sig_;
    struct sigaction saved_ {};
};

void (*handlerOf(int sig))(int) {
    struct sigaction current {};
    sigaction(sig, nullptr, &current);
    return current.sa_handler;
}

TEST(ChildProgram, ChildGetsDefaultInterruptWhileParentIgnoresIt) {
    SavedDisposition savedInt(SIGINT);
    SavedDisposition savedQuit(SIGQUIT);
    // An ignored signal stays ignored across exec. Unless SIGINT is put back to its default for
    // the child, the script survives its own kill and exits 0.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
    const support::ScratchDir dir("child-program");
    const fs::path child = writeScript(dir, "#!/bin/sh\nkill -INT $$\nexit 0\n");
    EXPECT_EQ(runChildProgram(child.string()), 128 + SIGINT);
}

TEST(ChildProgram, ParentIgnoresInterruptKeysOnlyWhileWaiting) {
    SavedDisposition savedInt(SIGINT);
    SavedDisposition savedQuit(SIGQUIT);
    // Under the default action either signal would end this test process, so reaching the checks
    // below shows that both were held off during the wait.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGQUIT, SIG_DFL);
    const support::ScratchDir dir("child-program");
    // The terminal sends the interrupt keys to parent and child alike; here the child does it.
    const fs::path child =
        writeScript(dir, "#!/bin/sh\nkill -INT $PPID\nkill -QUIT $PPID\nexit 5\n");
    EXPECT_EQ(runChildProgram(child.string()), 5);
    EXPECT_EQ(handlerOf(SIGINT), SIG_DFL);
    EXPECT_EQ(handlerOf(SIGQUIT), SIG_DFL);
}

}  // namespace
}  // namespace platform
