// Finding files the programs look for in the current directory or beside the running program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// "./name" when the current directory holds a normal file (or a link to one) of exactly that
// name; nothing for directories, devices, missing files and names that contain a '/'.
std::optional<std::string> findInCurrentDirectory(std::string_view name);

// The folder of the running program's own executable; empty when it cannot be told.
std::filesystem::path programFolder();

// The path of a normal file of that name in the directory of the running program's own
// executable; nothing when there is none or the executable cannot be found.
std::optional<std::string> findBesideExecutable(std::string_view name);

// Another program of the suite: beside the running program, else in the folder the suite's
// programs are installed in. Never from the current directory as such: whoever can write there
// (a shared folder) would choose what runs as this user. The current directory counts only
// where it is the program's own folder.
std::optional<std::string> findSuiteProgram(std::string_view name);

}  // namespace platform
