/*
 * Opens a path only when a look, links followed, finds a regular file, then looks again through
 * the descriptor so that something swapped in between is caught. readAll drains any open
 * descriptor in fixed chunks.
 */
#include "platform/files/regular_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace files {

RegularFile openRegularFile(const std::filesystem::path& path) noexcept {
    RegularFile opened;
    opened.found = lookAt(path, Links::Follow);
    if (opened.found.kind != Kind::Regular) return opened;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        // The file vanished between the look and the open, so the earlier look is dropped rather
        // than left claiming a regular file.
        if (errno == ENOENT) opened.found = {};
        return opened;
    }
    opened.found = lookAtOpen(file.get());
    // The descriptor is kept only when it too shows a regular file; otherwise file stays empty and
    // found tells what was opened.
    if (opened.found.kind == Kind::Regular) opened.file = std::move(file);
    return opened;
}

std::optional<std::string> readAll(int descriptor) {
    constexpr size_t kChunk = 1 << 16;
    std::string content;
    std::array<char, kChunk> chunk{};
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk.data(), chunk.size());
        if (got == 0) return content;
        if (got < 0) {
            // An interrupted read is retried; any other error throws away what was read so far.
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        content.append(chunk.data(), static_cast<size_t>(got));
    }
}

}  // namespace files
