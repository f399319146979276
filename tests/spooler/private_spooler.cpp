// The test's own scheduler: its configuration, a capture backend in a server folder of its own,
// and starting and stopping the daemon without leaving it behind.
#include "private_spooler.hpp"

#include <cups/cups.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "tests/support/files.hpp"

// Runs a real cupsd in the foreground as a child process, with its files in one scratch folder.
// The constructor prepares folders, configuration and CUPS_SERVER before start(), because the
// daemon reads the first two and the client calls depend on the third. Queues made by addQueue()
// send their jobs to a shell script that appends to a file, and captured() reads that file after
// jobs() has waited for the queue. pid_ is positive only while a scheduler is held, which lets
// start() and stop() be repeated.
extern char** environ;

namespace spooler {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kPoll = std::chrono::milliseconds(20);

// The device URI names the capture file; the job comes as a file (argument 6) or on standard
// input. Run without arguments, a backend lists the devices it finds: none here.
constexpr const char* kCaptureBackend = R"(#!/bin/sh
[ $# -eq 0 ] && exit 0
out=${DEVICE_URI#capture:}
if [ -n "$6" ]; then cat "$6" >> "$out"; else cat >> "$out"; fi
)";

// Changing the owner needs root, so this throws for another user as well as on a system without an
// lp account.
void giveToLp(const fs::path& path) {
    const passwd* lp = getpwnam("lp");
    if (!lp || ::chown(path.c_str(), lp->pw_uid, lp->pw_gid) != 0) {
        throw std::runtime_error("cannot hand " + path.string() + " to the lp user");
    }
}

// A socket file alone proves nothing, so this tries a real connection, which succeeds only when a
// process is listening.
bool accepts(const fs::path& socketPath) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and one byte is held back, so the path stays null-terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// Whether the child has ended, reaping it if so.
bool ended(pid_t pid) {
    int status = 0;
    // WNOHANG gives 0 while the child runs. Once this has returned true the pid is reaped and must
    // not be signalled or waited for again.
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

struct CloseConnection {
    void operator()(http_t* http) const { httpClose(http); }
};

}  // namespace

std::vector<std::string> titles(const std::vector<JobRecord>& jobs) {
    std::vector<std::string> t;
    for (const JobRecord& job : jobs) t.push_back(job.title);
    return t;
}

bool PrivateSpooler::canRun() {
    return ::geteuid() == 0;
}

// socket_ is built from dir_, so dir_ must stay declared first in the class.
PrivateSpooler::PrivateSpooler() : socket_(dir_.path() / "cups.sock") {
    // The lp user runs the backend and must reach the capture folder inside this one.
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    // The configuration names these folders for a scheduler whose jobs run as lp, so lp must be
    // able to write in them.
    for (const char* folder : {"spool", "spool/tmp", "cache", "state", "capture"}) {
        fs::create_directories(dir_.path() / folder);
        giveToLp(dir_.path() / folder);
    }
    writeConfiguration();

    // The value is copied because setenv may invalidate the pointer from getenv; the flag tells an
    // unset variable from an empty one.
    if (const char* server = std::getenv("CUPS_SERVER")) {
        hadServer_ = true;
        previousServer_ = server;
    }
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    // The CUPS library remembers the server it has worked out. Clearing that after the variable
    // changes makes its next call read CUPS_SERVER again.
    cupsSetServer(nullptr);
    start();
}

// The scheduler must be gone before dir_ is destroyed after this body, since it works in that
// folder.
PrivateSpooler::~PrivateSpooler() {
    stop();
    if (hadServer_) {
        ::setenv("CUPS_SERVER", previousServer_.c_str(), 1);
    } else {
        ::unsetenv("CUPS_SERVER");
    }
    cupsSetServer(nullptr);
}

void PrivateSpooler::writeConfiguration() const {
    const std::string dir = dir_.path().string();
    // Every operation is open to everyone: only this test talks to this scheduler.
    support::writeFile(dir_.path() / "cupsd.conf", "Listen " + socket_.string() +
                                                       "\n"
                                                       "LogLevel warn\n"
                                                       "Browsing No\n"
                                                       "WebInterface No\n"
                                                       "DefaultAuthType None\n"
                                                       "<Policy default>\n"
                                                       "  <Limit All>\n"
                                                       "    Order deny,allow\n"
                                                       "  </Limit>\n"
                                                       "</Policy>\n");
    // ErrorLog stderr lands in cupsd.log through the redirection in start(), which is how a failed
    // start can quote the reason.
    support::writeFile(dir_.path() / "cups-files.conf",
                       "User lp\nGroup lp\nSystemGroup root\n"
                       "ServerRoot " +
                           dir + "\nServerBin " + dir + "/bin\n" +
                           "DataDir /usr/share/cups\n"
                           "CacheDir " +
                           dir + "/cache\nStateDir " + dir + "/state\n" + "RequestRoot " + dir +
                           "/spool\nTempDir " + dir + "/spool/tmp\n" +
                           "ErrorLog stderr\nAccessLog /dev/null\n"
                           "PageLog /dev/null\n");
    // The packaged server folder has no filters and no backend that writes a file: this one
    // borrows its helpers and adds the capture backend. The scheduler runs a backend only when
    // root owns it and no one else may write it.
    const fs::path bin = dir_.path() / "bin";
    fs::create_directories(bin / "backend");
    for (const char* part : {"cgi-bin", "daemon", "monitor", "notifier"}) {
        const fs::path packaged = fs::path("/usr/lib/cups") / part;
        if (fs::exists(packaged)) fs::create_directory_symlink(packaged, bin / part);
    }
    const fs::path backend = bin / "backend" / "capture";
    support::writeFile(backend, kCaptureBackend);
    fs::permissions(backend, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
}

void PrivateSpooler::start() {
    if (pid_ > 0) return;
    // These strings are built before the fork, so the child need not allocate memory between fork
    // and exec.
    const std::string log = (dir_.path() / "cupsd.log").string();
    const std::string conf = (dir_.path() / "cupsd.conf").string();
    const std::string files = (dir_.path() / "cups-files.conf").string();
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        // Should the test process die without its destructors, the scheduler goes with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would ever come; a changed parent
        // pid reveals that.
        if (::getppid() != parent) ::_exit(1);
        // Appending keeps the earlier output when the scheduler is restarted.
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execlp("cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
        ::_exit(127);
    }
    const auto deadline = Clock::now() + kPatience;
    while (!accepts(socket_)) {
        // Checking for an ended child reports an early exit, such as 127 when cupsd is not found,
        // without sitting out the 30 seconds.
        if (ended(pid_) || Clock::now() > deadline) {
            pid_ = -1;
            throw std::runtime_error("the scheduler did not start:\n" + support::readFile(log));
        }
        std::this_thread::sleep_for(kPoll);
    }
}

// Asks with SIGTERM first and turns to SIGKILL only after 30 seconds. Either way the child is
// reaped before pid_ is cleared, so no zombie remains.
void PrivateSpooler::stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + kPatience;
    while (!ended(pid_)) {
        if (Clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(kPoll);
    }
    pid_ = -1;
    // A socket file left behind would look like a scheduler that refuses connections.
    std::error_code ignored;
    // The error_code form does not throw on a failed removal, which matters because the destructor
    // calls stop().
    fs::remove(socket_, ignored);
}

// The -E must follow -p: there it enables the queue and accepts jobs, while before it lpadmin
// takes it as a request for encryption. For a queue "a" the URI is capture: plus the path of
// capture/a; the scheme picks the backend script, which strips it to get the file.
void PrivateSpooler::addQueue(const std::string& name) {
    run({"lpadmin", "-p", name, "-E", "-v", "capture:" + (captureDir() / name).string()});
}

void PrivateSpooler::run(const std::vector<std::string>& command) const {
    std::vector<char*> argv;
    // The pointers borrow from command, which outlives the call; the cast only fits the signature,
    // as the strings are not modified.
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    int status = -1;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // This records a failure without ending the test, so the caller carries on after it.
        ADD_FAILURE() << command[0] << " failed against the private scheduler";
    }
}

// Polls every 20 ms until no job is processing and none is pending, unless the queue is stopped.
// An empty queue settles at once. After 30 seconds the list is returned as it stands, so callers
// should look at the states.
std::vector<JobRecord> PrivateSpooler::jobs(const std::string& queue) const {
    const std::unique_ptr<http_t, CloseConnection> http(httpConnect2(
        socket_.c_str(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr));
    if (!http) throw std::runtime_error("the private scheduler cannot be reached");
    const auto deadline = Clock::now() + kPatience;
    for (;;) {
        cups_dest_t* dest = cupsGetNamedDest(http.get(), queue.c_str(), nullptr);
        const char* state =
            dest ? cupsGetOption("printer-state", dest->num_options, dest->options) : nullptr;
        // Printer state 5 means stopped in IPP. It is read anew on each pass, and before dest is
        // freed, because state points into it.
        const bool stopped = state && std::strcmp(state, "5") == 0;
        cupsFreeDests(1, dest);

        cups_job_t* list = nullptr;
        const int count = cupsGetJobs2(http.get(), &list, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
        std::vector<std::pair<int, JobRecord>> byId;
        bool settled = true;
        for (int i = 0; i < count; ++i) {
            const int jobState = list[i].state;
            settled = settled && jobState != IPP_JSTATE_PROCESSING &&
                      (jobState != IPP_JSTATE_PENDING || stopped);
            // The title is copied here, ahead of cupsFreeJobs, and a missing one becomes empty.
            byId.push_back({list[i].id, {list[i].title ? list[i].title : "", jobState}});
        }
        cupsFreeJobs(count, list);
        if (settled || Clock::now() > deadline) {
            // Job ids rise as jobs are created, so sorting by id puts the oldest first.
            std::sort(byId.begin(), byId.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<JobRecord> records;
            for (auto& [id, record] : byId) records.push_back(std::move(record));
            return records;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

std::string PrivateSpooler::captured(const std::string& queue) const {
    // Called only for its wait; the records are dropped.
    jobs(queue);
    return support::readFile(captureDir() / queue);
}

}  // namespace spooler
