#pragma once
// A file read only when it is a regular one. What is at the path is looked at before it is opened,
// and it is opened without waiting, so that a FIFO (which keeps a reader waiting for a writer), a
// socket or a device is never read, and one put there between the look and the open is found
// through the descriptor.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/database_files.hpp"
#include "platform/files/descriptor.hpp"

namespace files {

struct RegularFile {
    Descriptor file;  // open to read when a regular file was found and opened
    Look found;       // what was found at the path, links followed (see whyNoRegularFile)
};
[[nodiscard]] RegularFile openRegularFile(const std::filesystem::path& path) noexcept;

// The whole content of an open file, read from where it stands; nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> readAll(int descriptor);

}  // namespace files
