// Where a program's printed text goes: a spooler queue or a print file, as the command line, the
// environment and the spooler decide at start-up.
#pragma once

#include <memory>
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

// The first of: the print file asked for; the queue asked for; LPDEST, then PRINTER; the
// spooler's default queue; and, when the spooler has none or cannot be reached, the program's own
// print file. A queue named but missing stays the choice: it reads as off-line until it is set
// up, so the user is told instead of finding the output in a file.
PrinterDestination choosePrinterDestination(const PrinterRequest& request,
                                            const PrinterEnvironment& environment,
                                            std::string_view programPrintFile);

// The printer a program prints through, chosen from its command line and this process's
// environment, with the program's own print file as the last resort. Asking the spooler may
// take a moment: a program calls this before it takes over the terminal.
std::unique_ptr<PrinterPort> openPrinter(const PrinterRequest& request,
                                         std::string_view programPrintFile);

}  // namespace platform
