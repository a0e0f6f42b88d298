#pragma once
// Where the running program's own file lies, as the system tells it.

#include <filesystem>

namespace files {

// The folder of the running program's file, its links followed (/proc/self/exe). Fails with a
// std::runtime_error that says so where the system cannot tell it (no /proc mounted).
[[nodiscard]] std::filesystem::path programFolder();

}  // namespace files
