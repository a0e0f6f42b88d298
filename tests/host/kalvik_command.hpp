#pragma once
// Runs the built kalvik command with a registry file of its own in a temporary folder.

#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/temporary_directory.hpp"
#include "tests/support/within_deadline.hpp"

extern char** environ;

namespace kalvik_host_test {

using testing_support::TemporaryDirectory;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// One run of the command: its words, and the exit status and output it must give.
struct Expected {
    std::vector<std::string> words;
    int status;
    std::string out;
    std::string err;
};

class KalvikCommand : public ::testing::Test {
  protected:
    TemporaryDirectory folder;
    std::filesystem::path registry = folder.path() / "registry";

    // How long a run may take before it counts as hung: generous, for a busy machine.
    static constexpr std::chrono::seconds kPatience{300};

    // How a run is started: the program (the kalvik command unless named), after a launcher when
    // given, killed past its patience.
    struct Launch {
        std::chrono::seconds patience = kPatience;
        std::string launcher;
        std::string program = KALVIK_HOST_FILE;
    };

    // A run killed at its deadline has status -1, and says so after its standard error.
    Outcome run(const std::vector<std::string>& words, const Launch& launch) {
        std::string command = "KALVIK_REGISTRY='" + registry.string() + "' exec " +
                              launch.launcher + " '" + launch.program + "'";
        for (const std::string& word : words)
            command += " '" + word + "'";
        const auto out = folder.path() / "out", err = folder.path() / "err";
        command += " >'" + out.string() + "' 2>'" + err.string() + "'";
        std::string shell = "sh", option = "-c";
        char* argv[] = {shell.data(), option.data(), command.data(), nullptr};
        pid_t pid = -1;
        if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0) return {-1, "", ""};
        const std::optional<int> status = testing_support::waitWithin(pid, launch.patience);
        Outcome outcome{status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1,
                        testing_support::fileContents(out), testing_support::fileContents(err)};
        if (!status)
            outcome.err +=
                "(still running after " + std::to_string(launch.patience.count()) + " s: killed)";
        return outcome;
    }
    Outcome run(const std::vector<std::string>& words) { return run(words, Launch{}); }

    // Runs each case with `prefix` before its words ("call", a class).
    void expectOutcomes(const std::vector<std::string>& prefix, std::span<const Expected> cases) {
        for (const Expected& c : cases) {
            std::vector<std::string> words = prefix;
            words.insert(words.end(), c.words.begin(), c.words.end());
            SCOPED_TRACE(::testing::PrintToString(words));
            const Outcome outcome = run(words);
            EXPECT_EQ(outcome.status, c.status);
            EXPECT_EQ(outcome.out, c.out);
            EXPECT_EQ(outcome.err, c.err);
        }
    }
};

}  // namespace kalvik_host_test
