#pragma once
// Command lines run as a user pastes them into a shell: in a folder of the test, with the build's
// kalvik first on PATH and the registry and text log in that folder.

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temporary_directory.hpp"

namespace kalvik_host_test {

struct PastedOutcome {
    int status;  // -1: did not exit
    std::string out;
    std::string err;
};

// Runs the lines (one command, with any "\" continuations) through sh in folder.
inline PastedOutcome runPasted(const std::filesystem::path& folder, const std::string& lines) {
    const std::filesystem::path script = folder / "pasted.sh";
    {
        std::FILE* file = std::fopen(script.c_str(), "w");
        if (!file) return {-1, "", "cannot write " + script.string()};
        std::fputs((lines + "\n").c_str(), file);
        std::fclose(file);
    }
    const std::string in = "'" + folder.string() + "'";
    const std::string command =
        "cd " + in + " && PATH='" + std::filesystem::path(KALVIK_HOST_FILE).parent_path().string() +
        "':\"$PATH\" KALVIK_REGISTRY=" + in + "/registry KALVIK_LOG_DIR=" + in +
        "/log sh pasted.sh >pasted.out 2>pasted.err";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            testing_support::fileContents(folder / "pasted.out"),
            testing_support::fileContents(folder / "pasted.err")};
}

// The lines of text that begin with prefix, without it.
inline std::vector<std::string> linesAfter(std::string_view text, std::string_view prefix) {
    std::vector<std::string> found;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        if (line.starts_with(prefix)) found.emplace_back(line.substr(prefix.size()));
        at = end + 1;
    }
    return found;
}

}  // namespace kalvik_host_test
