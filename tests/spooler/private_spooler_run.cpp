// Runs a command beside a private print spooler, for tests of whole programs: the queues named
// before "--" are made (none of them the default), CUPS_SERVER reaches the spooler, and
// SPOOLER_CAPTURE_DIR names the folder where each queue's bytes collect in a file of its name.
// Exits with the command's status, or 77 (skipped) where the spooler cannot run.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "spooler/private_spooler.hpp"

extern char** environ;

int main(int argc, char** argv) {
    int separator = 1;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0) ++separator;
    if (separator + 1 >= argc) {
        std::cerr << "usage: private_spooler_run QUEUE... -- COMMAND [ARGUMENT...]\n";
        return 2;
    }
    if (!spooler::PrivateSpooler::canRun()) {
        std::cerr << "the scheduler needs root\n";
        return 77;
    }
    spooler::PrivateSpooler spooler;
    for (int i = 1; i < separator; ++i) spooler.addQueue(argv[i]);
    ::setenv("SPOOLER_CAPTURE_DIR", spooler.captureDir().c_str(), 1);

    pid_t child = -1;
    int status = 0;
    if (::posix_spawnp(&child, argv[separator + 1], nullptr, nullptr, argv + separator + 1,
                       environ) != 0 ||
        ::waitpid(child, &status, 0) != child) {
        std::cerr << "cannot run " << argv[separator + 1] << "\n";
        return 127;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
