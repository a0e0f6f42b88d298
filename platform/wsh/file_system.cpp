/*
 * Implements the file operations of a scripting file-system object on std::filesystem. Each
 * failure becomes an oleaut::Error with a number, a message that quotes the path, and the object's
 * name as source. Copying, deleting and getting a file all first check that the path is a regular
 * file.
 */
#include "platform/wsh/file_system.hpp"

#include <cstdio>
#include <filesystem>
#include <random>

#include "platform/oleaut/error.hpp"
#include "platform/oleaut/error_text.hpp"

namespace wsh {
namespace {

constexpr const char* kSource = "Scripting.FileSystemObject";

[[noreturn]] void fail(int32_t number, const std::string& what, const std::string& path) {
    throw oleaut::Error(number, what + ": \"" + oleaut::echoedPath(path) + "\"", kSource);
}

void requireFile(const std::string& path) {
    std::error_code ec;
    // An error while checking counts as no file, so a missing path and an unreadable one both
    // report File not found.
    if (!std::filesystem::is_regular_file(path, ec))
        fail(oleaut::kFileNotFound, "File not found", path);
}

}  // namespace

void File::Delete() const {
    FileSystemObject().DeleteFile(path_);
}

void FileSystemObject::CopyFile(const std::string& source, const std::string& destination,
                                bool overwrite) const {
    requireFile(source);
    std::error_code ec;
    // Without overwrite, an existing destination is refused before copying is tried.
    if (!overwrite && std::filesystem::exists(destination, ec)) {
        fail(oleaut::kFileAlreadyExists, "File already exists", destination);
    }
    const auto options = overwrite ? std::filesystem::copy_options::overwrite_existing
                                   : std::filesystem::copy_options::none;
    if (!std::filesystem::copy_file(source, destination, options, ec) || ec) {
        fail(oleaut::kPermissionDenied, "Permission denied (" + ec.message() + ")", destination);
    }
}

std::string FileSystemObject::GetTempName() const {
    static std::mt19937 random{std::random_device{}()};
    char name[16];
    // The remainder runs from 0 to 0xFFFFF, so %05X always gives exactly five digits: 0x3A becomes
    // rad0003A.tmp.
    std::snprintf(name, sizeof name, "rad%05X.tmp", static_cast<unsigned>(random() % 0x100000u));
    return name;
}

void FileSystemObject::DeleteFile(const std::string& path) const {
    requireFile(path);
    std::error_code ec;
    if (!std::filesystem::remove(path, ec) || ec) {
        fail(oleaut::kPermissionDenied, "Permission denied (" + ec.message() + ")", path);
    }
}

File FileSystemObject::GetFile(const std::string& path) const {
    requireFile(path);
    return File(path);
}

}  // namespace wsh
