/*
 * Holds a folder open by descriptor so that names inside it can be looked at and reached. open()
 * keeps the descriptor, the folder's identity and its resolved path. reach() spells a name through
 * /proc/self/fd/N when the system offers that and the seam does not withhold it, and under the
 * path taken at opening otherwise. The free functions recognise paths of the first kind:
 * reachesThroughHold checks that exactly one plain name follows the descriptor, and shownPath
 * replaces the descriptor part with what its link points at now.
 */
#include "platform/files/held_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>

#include "platform/files/held_folder_seam.hpp"
#include "platform/files/real_path.hpp"

namespace files {
namespace {

// How a held folder's descriptor is spelt as a path: the system's link to what the descriptor has
// open, which follows the folder wherever it goes.
constexpr std::string_view kDescriptorFolder = "/proc/self/fd/";

bool systemReachesDescriptors() {
    // The access check is made once per process and cached, while the seam is asked on every call
    // so tests can switch it.
    static const bool reaches = ::access("/proc/self/fd", X_OK) == 0;
    return reaches && !descriptorPathsWithheld();
}

// The end of the descriptor's number in a path spelt as reach() spells it, "/proc/self/fd/N...";
// null when the path is not spelt so.
const char* endOfDescriptor(std::string_view text) noexcept {
    if (!text.starts_with(kDescriptorFolder)) return nullptr;
    const char* digits = text.data() + kDescriptorFolder.size();
    const char* end = text.data() + text.size();
    int descriptor = -1;
    const auto [rest, error] = std::from_chars(digits, end, descriptor);
    // At least one digit is needed, ending at the text's end or at "/". "/proc/self/fd/12/a" stops
    // at "/a", while "/proc/self/fd/x" or a number too large for int gives null.
    if (error != std::errc() || rest == digits || (rest != end && *rest != '/')) return nullptr;
    return rest;
}

}  // namespace

std::optional<HeldFolder> HeldFolder::open(const std::filesystem::path& folder) {
    // An empty path means the current folder.
    const std::filesystem::path named = folder.empty() ? std::filesystem::path(".") : folder;
    Descriptor held(::open(named.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that may be entered but not listed is held all the same.
    if (!held && errno == EACCES)
        held.reset(::open(named.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!held) return std::nullopt;
    // The identity comes from the descriptor itself, so isAt compares against the folder that was
    // actually opened.
    const std::optional<FileId> id = files::idOf(held.get());
    if (!id) return std::nullopt;
    // When realPath fails, the absolute form of the name is kept, with links unresolved.
    std::filesystem::path taken = realPath(named).value_or(std::filesystem::absolute(named));
    return HeldFolder(std::move(held), *id, std::move(taken), systemReachesDescriptors());
}

std::optional<HeldFolder> HeldFolder::ofFile(const std::filesystem::path& file) {
    // A bare file name holds the current folder: "a.db" gives ".", and "/x/a.db" gives "/x".
    return open(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
}

std::filesystem::path HeldFolder::reach(std::string_view name) const {
    // Without descriptors the name joins the path taken at opening; reachLeadsHere tells whether
    // that path still reaches this folder.
    if (!byDescriptor_) return taken_ / name;
    // Descriptor 7 and "a.db" give "/proc/self/fd/7/a.db".
    return std::filesystem::path(std::string(kDescriptorFolder) +
                                 std::to_string(descriptor_.get())) /
           name;
}

std::optional<FileId> HeldFolder::idOf(std::string_view name) const noexcept {
    const std::optional<Named> found = namedAt(name);
    if (!found) return std::nullopt;
    return found->id;
}

std::optional<HeldFolder::Named> HeldFolder::namedAt(std::string_view name) const noexcept {
    const std::string named(name);
    struct stat found {};
    // AT_SYMLINK_NOFOLLOW makes a link report its own identity rather than its target's; any
    // failure gives nothing.
    if (::fstatat(descriptor_.get(), named.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return Named{{found.st_dev, found.st_ino}, found.st_nlink};
}

int HeldFolder::absence(std::string_view name) const noexcept {
    const std::string named(name);
    struct stat found {};
    // This returns 0 only when the name is absent. Anything there, even a dangling link, gives
    // EEXIST, and other errors come back as their errno.
    if (::fstatat(descriptor_.get(), named.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return errno == ENOENT ? 0 : errno;
}

bool HeldFolder::reachLeadsHere() const noexcept {
    // A descriptor path always leads here; a plain path is checked by comparing the identity found
    // there now.
    return byDescriptor_ || isAt(taken_);
}

bool HeldFolder::isAt(const std::filesystem::path& folder) const noexcept {
    // A different folder put at the same path has another identity and fails.
    return idAt(folder.empty() ? std::filesystem::path(".") : folder) == id_;
}

bool reachesThroughHold(const std::filesystem::path& path) noexcept {
    const std::string_view text = path.native();
    const char* rest = endOfDescriptor(text);
    // A "/" must follow the number, with a name after it.
    if (!rest || *rest != '/') return false;
    const std::string_view name(rest + 1,
                                static_cast<size_t>(text.data() + text.size() - rest - 1));
    // "", "." and ".." are refused, as is any further slash: "/proc/self/fd/7/a.db" passes, while
    // "/proc/self/fd/7/sub/a.db" fails.
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos;
}

std::filesystem::path shownPath(const std::filesystem::path& path) {
    const std::string& text = path.native();
    const char* rest = endOfDescriptor(text);
    if (!rest) return path;
    const char* end = text.data() + text.size();
    std::array<char, 4096> target{};
    const std::string link(text.data(), rest);
    // readlink does not add a terminator, so its returned size is used. On failure or an empty
    // result, the path is returned unchanged.
    const ssize_t size = ::readlink(link.c_str(), target.data(), target.size() - 1);
    if (size <= 0) return path;
    // If descriptor 7 points at "/data" and the rest is "/a.db", the result is "/data/a.db".
    return std::string(target.data(), static_cast<size_t>(size)) + std::string(rest, end);
}

}  // namespace files
