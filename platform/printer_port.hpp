// The printer as the programs see it: a status byte and an output stream whose writes can fail.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Status bits as the PC printer service reports them.
inline constexpr std::uint8_t kPrinterNotBusy = 0x80;
inline constexpr std::uint8_t kPrinterSelected = 0x10;
inline constexpr std::uint8_t kPrinterIoError = 0x08;
inline constexpr std::uint8_t kPrinterOutOfPaper = 0x20;
// Ready is exactly "not busy and selected"; any other bit set means off-line.
inline constexpr std::uint8_t kPrinterReady = kPrinterNotBusy | kPrinterSelected;

inline constexpr bool isPrinterReady(std::uint8_t status) {
    return status == kPrinterReady;
}

// One place the printed text can go: the print file or a queue of the system's print spooler.
class PrinterPort {
  public:
    virtual ~PrinterPort() = default;
    virtual std::uint8_t status() = 0;
    // Writes the whole text or reports failure; nothing is buffered.
    virtual bool write(std::string_view text) = 0;
    // The writes of one print run between these two belong together: a spooler makes them one
    // job with this title. endJob answers whether the end of the job reached the printer; a
    // file has nothing to end.
    virtual void beginJob(std::string_view /*title*/) {}
    virtual bool endJob() { return true; }
};

// Who chose the print file. The user's own choice (--print-file) is followed wherever it leads.
// The program's default file lies in the working directory, which may be a folder others can
// write: there a link could send the output into any file this user may write, so a link is
// never followed, and a file another user owns in a folder others can write is refused.
enum class PrintFileOrigin { Named, Default };

// How long a write to a print file may go without taking a byte before it fails, as a printer
// that stopped taking paper would: a pipe whose reader stalls, a device that hangs.
inline constexpr int kPrintFileStallMs = 30'000;

// A print file appended to, as paper accumulates in a printer. The port is ready when the file
// can be opened for appending without waiting; it is created if missing. It may also be a
// device or a named pipe: a pipe is ready only while a reader has it open, and a write fails
// when the file takes nothing for stallMs.
class PrintFile : public PrinterPort {
  public:
    explicit PrintFile(std::string path, PrintFileOrigin origin = PrintFileOrigin::Named,
                       int stallMs = kPrintFileStallMs)
        : path_(std::move(path)), origin_(origin), stallMs_(stallMs) {}
    ~PrintFile() override;
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    std::uint8_t status() override;
    bool write(std::string_view text) override;
    const std::string& path() const { return path_; }

  private:
    bool reopen();

    std::string path_;
    PrintFileOrigin origin_;
    int stallMs_;
    int fd_ = -1;
};

}  // namespace platform
