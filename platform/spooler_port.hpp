// A queue of the system's print spooler as the printer: the queue's state read as the status
// byte, and each print run sent as one spooler job, piece by piece as it is written.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printer_port.hpp"

namespace platform {

// What the spooler says of a queue.
struct QueueState {
    int state = 0;           // printer-state: 3 idle, 4 processing, 5 stopped
    bool accepting = false;  // printer-is-accepting-jobs
    std::string reasons;     // printer-state-reasons, separated by commas
};

// The status byte of a queue: ready only when it accepts jobs, is idle or processing and none
// of its state reasons says it is out of paper, off-line or paused. No queue (none of that
// name, or no spooler to ask) is an I/O error.
std::uint8_t queueStatus(const std::optional<QueueState>& queue);

// The spooler's default queue; none when it has none or cannot be reached.
std::optional<std::string> defaultSpoolerQueue();

// How long the spooler has to answer each request before the request fails and the printer
// reads as off-line: a spooler that was stopped or froze must not hold the program.
inline constexpr double kSpoolerAnswerSeconds = 25.0;

class SpoolerPort : public PrinterPort {
  public:
    explicit SpoolerPort(std::string queue, double answerSeconds = kSpoolerAnswerSeconds);
    ~SpoolerPort() override;
    SpoolerPort(const SpoolerPort&) = delete;
    SpoolerPort& operator=(const SpoolerPort&) = delete;

    std::uint8_t status() override;
    // The job is created with the first piece written, so a job that writes nothing leaves
    // nothing in the queue. A piece that cannot be sent withdraws the job and fails; the next
    // piece of the run starts a continuation job, as a printer back on-line prints on.
    bool write(std::string_view text) override;
    void beginJob(std::string_view title) override;
    bool endJob() override;

    const std::string& queue() const { return queue_; }

  private:
    struct Job;
    bool startJob();
    void withdrawJob();

    std::string queue_;
    double answerSeconds_;
    std::string title_;
    bool continued_ = false;  // a piece of the current run has already failed
    std::unique_ptr<Job> job_;
    // Jobs withdrawn while the spooler could not be reached: cancelled at the next contact, so
    // that none of them waits in the queue with half a run.
    std::vector<int> abandoned_;
};

}  // namespace platform
