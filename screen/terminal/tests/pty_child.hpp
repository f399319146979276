// A child process on a fresh pseudo-terminal, for testing the terminal back end: the test types
// bytes into the terminal, reads what the child writes to it, and gets the child's reports.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace screen {

class PtyChild {
  public:
    // Reports from the child to the test travel as lines through a pipe; the child waits
    // until the test has taken the report and the terminal output before it, so each report
    // closes one clean phase of output. Before each report the child writes a marker to the
    // terminal (through a descriptor of its own, whatever the body does with its standard
    // output); the test reads the terminal up to the marker and drops it, so output that the
    // terminal delivers late is never taken for the next phase's.
    class Link {
      public:
        Link(int reports, int acks, int terminal)
            : reports_(reports), acks_(acks), terminal_(terminal) {}
        void report(std::string_view line) const;

      private:
        int reports_;
        int acks_;
        int terminal_;
    };

    // Start body in a child whose controlling terminal, standard input and output is a
    // pseudo-terminal of the given size, with TERM=term, a UTF-8 locale and neither LINES nor
    // COLUMNS. extraEnv is "NAME=value" or empty.
    PtyChild(std::string_view term, int cols, int rows, const std::function<void(Link&)>& body,
             std::string_view extraEnv = {});
    ~PtyChild();
    PtyChild(const PtyChild&) = delete;
    PtyChild& operator=(const PtyChild&) = delete;

    // The next report line ("" if the child ended or 20 s passed without one). Whatever the
    // child wrote to the terminal up to that report is added to output().
    std::string nextReport();
    // What the child wrote to the terminal since the last call.
    std::string takeOutput();
    void type(std::string_view bytes) const;
    void resize(int cols, int rows) const;
    void signal(int sig) const;
    // Wait for the child to end; its wait status.
    int wait();

  private:
    void readTerminal(int timeoutMs);
    // One read of what the terminal has within timeoutMs; false if there was nothing.
    bool readTerminalOnce(int timeoutMs);

    int pid_ = -1;
    int master_ = -1;
    int reports_ = -1;
    int acks_ = -1;
    std::string output_;
    std::string pending_;
};

}  // namespace screen
