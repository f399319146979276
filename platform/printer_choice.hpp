// Where a program's printed text goes: a spooler queue or a print file, as the command line, the
// environment and the spooler decide.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "printer_port.hpp"

namespace platform {

// What the command line asked for; empty when not given.
struct PrinterRequest {
    std::string printer;    // a spooler queue, "name" or "name/instance"
    std::string printFile;  // a file, forced in place of any queue
};

// The environment variables that name a queue, as the spooler's print commands read them; empty
// when unset.
struct PrinterEnvironment {
    std::string lpdest;
    std::string printer;
};

// This process's printer variables.
PrinterEnvironment printerEnvironment();

enum class DestinationKind { Queue, PrintFile };

struct PrinterDestination {
    DestinationKind kind = DestinationKind::PrintFile;
    std::string name;  // the queue's name or the file's path

    bool operator==(const PrinterDestination&) const = default;
};

// The print file asked for, else the queue asked for, else LPDEST, then PRINTER; none when
// nothing names one.
std::optional<PrinterDestination> namedDestination(const PrinterRequest& request,
                                                   const PrinterEnvironment& environment);
// The spooler's default queue; when the spooler has none or cannot be reached, the program's
// own print file.
PrinterDestination defaultDestination(std::string_view programPrintFile);

// The named destination, else the default one. A queue named but missing stays the choice: it
// reads as off-line until it is set up, so the user is told instead of finding the output in a
// file.
PrinterDestination choosePrinterDestination(const PrinterRequest& request,
                                            const PrinterEnvironment& environment,
                                            std::string_view programPrintFile);

// The default destination, chosen at the first print: asking the spooler loads its client
// library, which costs every start several milliseconds although most runs never print.
class DefaultPrinter : public PrinterPort {
  public:
    explicit DefaultPrinter(std::string printFile) : printFile_(std::move(printFile)) {}

    std::uint8_t status() override { return chosen().status(); }
    bool write(std::string_view text) override { return chosen().write(text); }
    void beginJob(std::string_view title) override { chosen().beginJob(title); }
    bool endJob() override { return chosen().endJob(); }
    // The queue or the print file, chosen by the first call.
    PrinterPort& chosen();

  private:
    std::string printFile_;
    std::unique_ptr<PrinterPort> chosen_;
};

// The printer a program prints through: the destination its command line or this process's
// environment names, opened now; else the default one, chosen at the first print. Asking the
// spooler may take a moment then, as every status check and job does.
std::unique_ptr<PrinterPort> openPrinter(const PrinterRequest& request,
                                         std::string_view programPrintFile);

}  // namespace platform
