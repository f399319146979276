// The spooler destination through the print system's destination interface: a queue is looked
// up afresh for every status check and every job, so queues added, stopped or removed while the
// program runs are seen at the next print.
#include "spooler_port.hpp"

#include <charconv>

#include "cups_library.hpp"

namespace platform {
namespace {

// With the answer time, the 30 s that a status check or a look-up may take at most.
constexpr int kConnectMs = 5000;

// Only called once a connection exists, which means the library is loaded.
const CupsLibrary& cups() {
    return *cupsLibrary();
}

struct CloseConnection {
    void operator()(http_t* http) const { cups().close(http); }
};
struct FreeDestination {
    void operator()(cups_dest_t* dest) const { cups().freeDests(1, dest); }
};
struct FreeDestinationInfo {
    void operator()(cups_dinfo_t* info) const { cups().freeDestInfo(info); }
};
using Connection = std::unique_ptr<http_t, CloseConnection>;
using Destination = std::unique_ptr<cups_dest_t, FreeDestination>;
using DestinationInfo = std::unique_ptr<cups_dinfo_t, FreeDestinationInfo>;

// Whether the spooler answers a request on the connection within its timeout. A spooler that
// takes connections but answers nothing (stopped, frozen) would otherwise hold the look-up of a
// destination past the connection's timeout: the client library then looks again on a
// connection of its own, which waits a minute.
bool answers(const CupsLibrary& library, http_t* http) {
    ipp_t* response = library.doRequest(http, library.newRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    if (response == nullptr) return false;
    library.deleteIpp(response);
    return true;
}

// A connection to the spooler, once it has answered on it; none when it cannot be reached or
// does not answer within answerSeconds.
Connection connectToSpooler(double answerSeconds) {
    const CupsLibrary* library = cupsLibrary();
    if (library == nullptr) return nullptr;
    Connection http(library->connect(library->server(), library->port(), nullptr, AF_UNSPEC,
                                     library->encryption(), 1, kConnectMs, nullptr));
    if (!http) return nullptr;
    library->setTimeout(
        http.get(), answerSeconds, [](http_t*, void*) { return 0; }, nullptr);
    if (!answers(*library, http.get())) return nullptr;
    return http;
}

// "name" or "name/instance", as the spooler's own commands take it.
Destination lookUp(http_t* http, const std::string& queue) {
    const std::size_t slash = queue.find('/');
    const std::string name = queue.substr(0, slash);
    const std::string instance = slash == std::string::npos ? "" : queue.substr(slash + 1);
    if (name.empty()) return nullptr;
    return Destination(
        cups().getNamedDest(http, name.c_str(), instance.empty() ? nullptr : instance.c_str()));
}

bool succeeded(ipp_status_t status) {
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

std::string_view option(const cups_dest_t& dest, const char* name) {
    const char* value = cups().getOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

QueueState stateOf(const cups_dest_t& dest) {
    QueueState queue;
    const std::string_view state = option(dest, "printer-state");
    std::from_chars(state.data(), state.data() + state.size(), queue.state);
    queue.accepting = option(dest, "printer-is-accepting-jobs") == "true";
    queue.reasons = option(dest, "printer-state-reasons");
    return queue;
}

// A reason holds the queue up when it is the keyword itself or its report or error form; a
// warning leaves the printer working.
bool holdsUp(std::string_view reason, std::string_view keyword) {
    if (!reason.starts_with(keyword)) return false;
    reason.remove_prefix(keyword.size());
    return reason.empty() || reason == "-report" || reason == "-error";
}

bool anyReason(std::string_view reasons, std::string_view keyword) {
    while (!reasons.empty()) {
        const std::size_t comma = reasons.find(',');
        if (holdsUp(reasons.substr(0, comma), keyword)) return true;
        if (comma == std::string_view::npos) break;
        reasons.remove_prefix(comma + 1);
    }
    return false;
}

// Each abandoned job is tried once now that the spooler answers; one it no longer has is gone.
void cancelAbandoned(std::vector<int>& abandoned, http_t* http, cups_dest_t* dest) {
    for (const int id : abandoned) cups().cancelDestJob(http, dest, id);
    abandoned.clear();
}

constexpr int kIdle = 3;
constexpr int kProcessing = 4;

}  // namespace

std::uint8_t queueStatus(const std::optional<QueueState>& queue) {
    if (!queue) return kPrinterIoError;
    if (anyReason(queue->reasons, "media-empty")) return kPrinterReady | kPrinterOutOfPaper;
    const bool running = queue->state == kIdle || queue->state == kProcessing;
    const bool heldUp = anyReason(queue->reasons, "offline") || anyReason(queue->reasons, "paused");
    if (!running || !queue->accepting || heldUp) return kPrinterNotBusy;
    return kPrinterReady;
}

std::optional<std::string> defaultSpoolerQueue() {
    const Connection http = connectToSpooler(kSpoolerAnswerSeconds);
    if (!http) return std::nullopt;
    const Destination dest(cups().getNamedDest(http.get(), nullptr, nullptr));
    if (!dest) return std::nullopt;
    std::string queue = dest->name;
    if (dest->instance) queue += std::string("/") + dest->instance;
    return queue;
}

struct SpoolerPort::Job {
    Connection http;
    Destination dest;
    DestinationInfo info;
    int id = 0;
};

SpoolerPort::SpoolerPort(std::string queue, double answerSeconds)
    : queue_(std::move(queue)), answerSeconds_(answerSeconds) {}

// A job left open (the run did not come to its end) is not printed half.
SpoolerPort::~SpoolerPort() {
    if (job_) withdrawJob();
}

std::uint8_t SpoolerPort::status() {
    const Connection http = connectToSpooler(answerSeconds_);
    if (!http) return queueStatus(std::nullopt);
    const Destination dest = lookUp(http.get(), queue_);
    if (!dest) return queueStatus(std::nullopt);
    cancelAbandoned(abandoned_, http.get(), dest.get());
    return queueStatus(stateOf(*dest));
}

void SpoolerPort::beginJob(std::string_view title) {
    if (job_) endJob();
    title_ = title;
    continued_ = false;
}

bool SpoolerPort::startJob() {
    auto job = std::make_unique<Job>();
    job->http = connectToSpooler(answerSeconds_);
    if (!job->http) return false;
    job->dest = lookUp(job->http.get(), queue_);
    if (!job->dest) return false;
    cancelAbandoned(abandoned_, job->http.get(), job->dest.get());
    job->info.reset(cups().copyDestInfo(job->http.get(), job->dest.get()));
    if (!job->info) return false;
    const std::string title = continued_ ? title_ + " (continued)" : title_;
    const char* name = title.empty() ? nullptr : title.c_str();
    if (!succeeded(cups().createDestJob(job->http.get(), job->dest.get(), job->info.get(), &job->id,
                                        name, 0, nullptr))) {
        return false;
    }
    job_ = std::move(job);
    if (cups().startDestDocument(job_->http.get(), job_->dest.get(), job_->info.get(), job_->id,
                                 name, CUPS_FORMAT_TEXT, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
        withdrawJob();
        return false;
    }
    return true;
}

void SpoolerPort::withdrawJob() {
    // The job's own connection is in the middle of its document: dropping it abandons the
    // document, and a fresh connection carries the cancel.
    job_->http.reset();
    const Connection http = connectToSpooler(answerSeconds_);
    if (!http || !succeeded(cups().cancelDestJob(http.get(), job_->dest.get(), job_->id))) {
        abandoned_.push_back(job_->id);
    }
    job_.reset();
}

bool SpoolerPort::write(std::string_view text) {
    // An empty piece would end the document.
    if (text.empty()) return true;
    if (!job_ && !startJob()) {
        continued_ = true;
        return false;
    }
    // Flushed at once, so that each piece reaches the spooler as it is produced.
    http_t* http = job_->http.get();
    if (cups().writeRequestData(http, text.data(), text.size()) != HTTP_STATUS_CONTINUE ||
        cups().flushWrite(http) < 0) {
        withdrawJob();
        continued_ = true;
        return false;
    }
    return true;
}

bool SpoolerPort::endJob() {
    title_.clear();
    continued_ = false;
    if (!job_) return true;
    const bool finished =
        succeeded(cups().finishDestDocument(job_->http.get(), job_->dest.get(), job_->info.get()));
    if (finished) {
        job_.reset();
    } else {
        withdrawJob();
    }
    return finished;
}

}  // namespace platform
