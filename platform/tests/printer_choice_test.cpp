// The destination a command line and an environment name, worked out without asking a spooler.
#include "platform/printer_choice.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Each option or variable wins over everything after it: --print-file, --printer, LPDEST,
// PRINTER, and with none of them the spooler's default (no named destination).
TEST(PrinterChoice, TheFirstOfPrintFilePrinterLpdestAndPrinterNamesTheDestination) {
    struct Case {
        PrinterRequest request;
        PrinterEnvironment environment;
        std::optional<PrinterDestination> named;
    };
    const auto queue = [](const char* name) {
        return PrinterDestination{DestinationKind::Queue, name};
    };
    const PrinterDestination file{DestinationKind::PrintFile, "out.prn"};
    const Case cases[] = {
        {{"lab", "out.prn"}, {"envq", "printerq"}, file},
        {{"", "out.prn"}, {"envq", "printerq"}, file},
        {{"lab", ""}, {"envq", "printerq"}, queue("lab")},
        {{"", ""}, {"envq", "printerq"}, queue("envq")},
        {{"", ""}, {"envq", ""}, queue("envq")},
        {{"", ""}, {"", "printerq"}, queue("printerq")},
        {{"", ""}, {"", "printerq/draft"}, queue("printerq/draft")},
        {{"", ""}, {"", ""}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namedDestination(c.request, c.environment), c.named)
            << "--printer '" << c.request.printer << "' --print-file '" << c.request.printFile
            << "' LPDEST '" << c.environment.lpdest << "' PRINTER '" << c.environment.printer
            << "'";
    }
}

}  // namespace
}  // namespace platform
