/*
 * Finds the running program's folder by reading the system's link to its own file and taking that
 * path's parent. A link that cannot be read becomes a std::runtime_error naming the link and the
 * system's reason.
 */
#include "platform/files/program_folder.hpp"

#include <stdexcept>
#include <string>
#include <system_error>

namespace files {
namespace {

// The system's link to the running program's file.
constexpr const char* kProgramLink = "/proc/self/exe";

}  // namespace

std::filesystem::path programFolder() {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::read_symlink(kProgramLink, ec);
    if (ec) {
        // ENOENT on the link itself means /proc is not there, so only that case adds the hint to
        // the message.
        const bool noProc = ec == std::errc::no_such_file_or_directory;
        throw std::runtime_error("cannot find the folder of this program: " +
                                 std::string(kProgramLink) + " cannot be read (" + ec.message() +
                                 ")" + (noProc ? "; the system's /proc is not mounted" : ""));
    }
    return file.parent_path();
}

}  // namespace files
