// The consultant wired as the program wires it, on the in-memory terminal: its context, its
// consultation, a print file and a clock that stands at 00:05 on 5 March 1991, and a tutorial
// that is only noted.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "mirlant/consultant.hpp"
#include "scenario/scenario.hpp"

namespace mirlant {

// Found only where a test says it is there; running it notes the path and calls whileRunning.
struct NotedTutorial final : TutorialLauncher {
    bool present = false;
    std::vector<std::string> started;
    std::function<void()> whileRunning;

    std::optional<std::string> find() override {
        if (!present) return std::nullopt;
        return std::string("./") + kTutorialProgram;
    }
    void run(const std::string& path) override {
        started.push_back(path);
        if (whileRunning) whileRunning();
    }
};

struct ConsultantRun {
    scenario::Scenario s;
    platform::FixedDateTime clock{{1991, 3, 5, 0, 5, 0}};
    platform::PrintFile printer{"mirlant.prn"};
    ConsultantContext context{s.screen, printer, clock};
    Consultation consultation{context};
    NotedTutorial tutorial;

    // The shipped data files of these names in the run's folder.
    void copyDataFiles(std::initializer_list<const char*> files) {
        for (const char* file : files) {
            std::filesystem::copy_file(std::filesystem::path(MIRLANT_DATA_DIR) / file,
                                       s.directory.path() / file);
        }
    }
    // Types the keys from the start on, then the mouse's actions; the exit code, or none when
    // the events ran out.
    std::optional<int> run(const std::vector<screen::KeyCode>& keys,
                           const std::vector<screen::Event>& mouse = {}) {
        for (screen::KeyCode k : keys) s.backend.pushKeys({k});
        for (const screen::Event& e : mouse) s.backend.pushEvents({e});
        return s.run([&](screen::Screen&) {
            Consultant consultant(context, consultation, tutorial);
            return consultant.run();
        });
    }
};

}  // namespace mirlant
