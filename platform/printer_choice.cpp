// Choosing the printer destination, in the order the spooler's own print commands use.
#include "printer_choice.hpp"

#include <cstdlib>

#include "spooler_port.hpp"

namespace platform {
namespace {

// Decides where printed text goes and opens the port for it. A destination named by the request or
// the environment wins; otherwise the spooler's default queue is used, or the program's own print
// file when there is none. openPrinter settles a named destination at once but leaves the default
// to DefaultPrinter. An empty string means "not given" throughout, so an unset variable and an
// empty one are alike.
std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

PrinterDestination queue(std::string name) {
    return {DestinationKind::Queue, std::move(name)};
}

// origin matters only for a print file; a queue ignores it.
std::unique_ptr<PrinterPort> open(const PrinterDestination& destination, PrintFileOrigin origin) {
    if (destination.kind == DestinationKind::Queue) {
        return std::make_unique<SpoolerPort>(destination.name);
    }
    return std::make_unique<PrintFile>(destination.name, origin);
}

}  // namespace

PrinterEnvironment printerEnvironment() {
    return {fromEnvironment("LPDEST"), fromEnvironment("PRINTER")};
}

std::optional<PrinterDestination> namedDestination(const PrinterRequest& request,
                                                   const PrinterEnvironment& environment) {
    if (!request.printFile.empty())
        return PrinterDestination{DestinationKind::PrintFile, request.printFile};
    // The first non-empty name wins: with no --printer, LPDEST=lab and PRINTER=office, the queue
    // is lab.
    for (const std::string* name : {&request.printer, &environment.lpdest, &environment.printer}) {
        if (!name->empty()) return queue(*name);
    }
    return std::nullopt;
}

PrinterDestination defaultDestination(std::string_view programPrintFile) {
    if (std::optional<std::string> name = defaultSpoolerQueue()) return queue(*name);
    return {DestinationKind::PrintFile, std::string(programPrintFile)};
}

PrinterDestination choosePrinterDestination(const PrinterRequest& request,
                                            const PrinterEnvironment& environment,
                                            std::string_view programPrintFile) {
    if (std::optional<PrinterDestination> named = namedDestination(request, environment)) {
        return *named;
    }
    return defaultDestination(programPrintFile);
}

PrinterPort& DefaultPrinter::chosen() {
    // The spooler is asked at the first call only; later calls return the same port, even if the
    // default queue has changed since.
    if (!chosen_) chosen_ = open(defaultDestination(printFile_), PrintFileOrigin::Default);
    return *chosen_;
}

std::unique_ptr<PrinterPort> openPrinter(const PrinterRequest& request,
                                         std::string_view programPrintFile) {
    if (std::optional<PrinterDestination> named = namedDestination(request, printerEnvironment())) {
        return open(*named, PrintFileOrigin::Named);
    }
    // Opening is put off until chosen() is first called, so up to then the spooler is not asked
    // for its default queue.
    return std::make_unique<DefaultPrinter>(std::string(programPrintFile));
}

}  // namespace platform
