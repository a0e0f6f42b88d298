/*
 * Provides a scripting shell object that expands %NAME% environment references and starts script
 * files through a separate host program. Run accepts only .vbs files and finds the host with
 * scriptHost. That is the path given to setScriptHost, or else the host's name in the program
 * folder. startDetached then launches the host and reports a failure to start as an oleaut::Error.
 */
#include "platform/wsh/shell.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "platform/files/program_folder.hpp"
#include "platform/oleaut/error.hpp"
#include "platform/oleaut/letter_case.hpp"

namespace wsh {
namespace {

constexpr const char* kSource = "WScript.Shell";
constexpr const char* kHostName = "vendrel-wsh";
constexpr int32_t kCannotStart = -2147024894;  // 0x80070002: the file cannot be found or started

// Empty until setScriptHost names a host; every Shell in the process shares it.
std::optional<std::filesystem::path>& namedHost() {
    static std::optional<std::filesystem::path> host;
    return host;
}

std::string environment(const std::string& name) {
    // TEMP, in any letter case, falls back to TMPDIR and then /tmp, skipping empty values. Any
    // other unset name is left as written, percent signs included.
    if (oleaut::sameTextIgnoringCase(name, "TEMP")) {
        for (const char* variable : {"TEMP", "TMPDIR"}) {
            if (const char* value = std::getenv(variable); value && *value) return value;
        }
        return "/tmp";
    }
    const char* value = std::getenv(name.c_str());
    return value ? value : "%" + name + "%";
}

// The command without the quotes around it.
std::string unquoted(const std::string& command) {
    if (command.size() >= 2 && command.front() == '"' && command.back() == '"') {
        return command.substr(1, command.size() - 2);
    }
    return command;
}

bool isScript(const std::filesystem::path& path) {
    return oleaut::sameTextIgnoringCase(path.extension().string(), ".vbs");
}

[[noreturn]] void cannotStart(const std::string& what, int error) {
    throw oleaut::Error(kCannotStart, what + ": " + std::strerror(error), kSource);
}

// Starts program on argument in a session of its own and returns without waiting: the child
// forks the program and ends at once, so no zombie is left; a pipe closed on exec tells whether
// the program started.
void startDetached(const std::filesystem::path& program, const std::string& argument) {
    int report[2];
    // Close-on-exec makes a successful exec close the write end, so the parent's read sees end of
    // file; a failed exec writes errno into the pipe instead.
    if (::pipe2(report, O_CLOEXEC) != 0) cannotStart("cannot start " + program.string(), errno);
    const pid_t child = ::fork();
    if (child < 0) cannotStart("cannot start " + program.string(), errno);
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        // The child exits as soon as this fork returns, so the waitpid below does not wait for the
        // program itself.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            char* const argv[] = {const_cast<char*>(program.c_str()),
                                  const_cast<char*>(argument.c_str()), nullptr};
            ::execv(program.c_str(), argv);
            const int error = errno;
            [[maybe_unused]] auto written = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 127 : 0);
    }
    ::close(report[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    int error = 0;
    // The read returns only once the grandchild has run exec or failed, because until then it
    // holds the last write end.
    const ssize_t got = ::read(report[0], &error, sizeof error);
    ::close(report[0]);
    if (got == sizeof error) cannotStart("cannot start " + program.string(), error);
    // A nonzero exit of the child means the second fork failed; no errno came back, so it is
    // reported as EAGAIN.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        cannotStart("cannot start " + program.string(), EAGAIN);
    }
}

}  // namespace

std::filesystem::path scriptHost() {
    if (namedHost()) return *namedHost();
    try {
        return files::programFolder() / kHostName;
    } catch (const std::runtime_error& e) {
        throw oleaut::Error(kCannotStart, e.what(), kSource);
    }
}

void setScriptHost(const std::filesystem::path& program) {
    namedHost() = program;
}

std::string Shell::ExpandEnvironmentStrings(const std::string& text) const {
    std::string result;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('%', pos);
        // A lone % with no partner ends the expansion. For "a%HOME%b%c", HOME is replaced and pos
        // moves to 7. The next % has no partner, so "b%c" is appended unchanged.
        const size_t close = open == std::string::npos ? open : text.find('%', open + 1);
        if (close == std::string::npos) break;
        result += text.substr(pos, open - pos);
        result += environment(text.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
    return result + text.substr(std::min(pos, text.size()));
}

int32_t Shell::Run(const std::string& command, int32_t, bool waitOnReturn) const {
    if (waitOnReturn) {
        throw oleaut::Error(oleaut::kNotImplemented, "not implemented: Run waiting for the program",
                            kSource);
    }
    const std::filesystem::path file = unquoted(command);
    // A command that is not a script starts nothing: it only prints a notice and still returns 0.
    if (!isScript(file)) {
        std::cerr << "No program is associated with \"" << file.string() << "\" here\n";
        return 0;
    }
    startDetached(scriptHost(), file.string());
    return 0;
}

}  // namespace wsh
