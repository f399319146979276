// Choosing the printer destination, in the order the spooler's own print commands use.
#include "printer_choice.hpp"

#include <cstdlib>

#include "spooler_port.hpp"

namespace platform {
namespace {

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

PrinterDestination queue(std::string name) {
    return {DestinationKind::Queue, std::move(name)};
}

std::unique_ptr<PrinterPort> open(const PrinterDestination& destination) {
    if (destination.kind == DestinationKind::Queue) {
        return std::make_unique<SpoolerPort>(destination.name);
    }
    return std::make_unique<PrintFile>(destination.name);
}

}  // namespace

PrinterEnvironment printerEnvironment() {
    return {fromEnvironment("LPDEST"), fromEnvironment("PRINTER")};
}

PrinterDestination choosePrinterDestination(const PrinterRequest& request,
                                            const PrinterEnvironment& environment,
                                            std::string_view programPrintFile) {
    if (!request.printFile.empty()) return {DestinationKind::PrintFile, request.printFile};
    for (const std::string* name : {&request.printer, &environment.lpdest, &environment.printer}) {
        if (!name->empty()) return queue(*name);
    }
    if (std::optional<std::string> name = defaultSpoolerQueue()) return queue(*name);
    return {DestinationKind::PrintFile, std::string(programPrintFile)};
}

std::unique_ptr<PrinterPort> openPrinter(const PrinterRequest& request,
                                         std::string_view programPrintFile) {
    return open(choosePrinterDestination(request, printerEnvironment(), programPrintFile));
}

}  // namespace platform
