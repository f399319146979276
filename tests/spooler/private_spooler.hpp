// A print spooler of the test's own: a scheduler started in a fresh folder and reached through
// CUPS_SERVER, whose queues append each job's bytes, unchanged, to a capture file.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.hpp"

namespace spooler {

struct JobRecord {
    std::string title;
    int state = 0;  // 3 pending ... 7 cancelled, 8 aborted, 9 completed
};

// The jobs' titles, in the same order.
std::vector<std::string> titles(const std::vector<JobRecord>& jobs);

inline constexpr int kJobCancelled = 7;
inline constexpr int kJobCompleted = 9;

class PrivateSpooler {
  public:
    // The scheduler refuses to run its jobs as root and must drop to the lp user, which only
    // root can do.
    static bool canRun();

    // Makes the folder, starts the scheduler and points CUPS_SERVER at it.
    PrivateSpooler();
    // Stops the scheduler, removes the folder and puts CUPS_SERVER back.
    ~PrivateSpooler();
    PrivateSpooler(const PrivateSpooler&) = delete;
    PrivateSpooler& operator=(const PrivateSpooler&) = delete;

    // Stopping keeps the folder, so a restarted scheduler has the same queues.
    void start();
    void stop();

    // An enabled queue that accepts jobs and captures them.
    void addQueue(const std::string& name);
    // Runs one of the spooler's commands (cupsdisable, cupsaccept, lpadmin ...) against this
    // scheduler; fails the test when it does not succeed.
    void run(const std::vector<std::string>& command) const;

    // Every job of the queue, oldest first, once none is still being printed (a job held in a
    // stopped queue counts as settled).
    std::vector<JobRecord> jobs(const std::string& queue) const;
    // All bytes the queue has printed, once its jobs have settled.
    std::string captured(const std::string& queue) const;

    // Where each queue's bytes collect, in a file named after the queue.
    std::filesystem::path captureDir() const { return dir_.path() / "capture"; }

  private:
    void writeConfiguration() const;

    support::ScratchDir dir_{"spooler"};
    std::filesystem::path socket_;
    std::string previousServer_;
    bool hadServer_ = false;
    pid_t pid_ = -1;
};

}  // namespace spooler
