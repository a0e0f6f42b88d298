#pragma once
// A UNIX socket bound at a path, for tests of what a file that is a socket is taken for.

#include <filesystem>

#include "platform/files/descriptor.hpp"

namespace testing_support {

// The socket, bound at path (which then names it until removed); an empty descriptor when the path
// is too long for a socket's address or cannot be bound.
[[nodiscard]] files::Descriptor boundSocket(const std::filesystem::path& path);

}  // namespace testing_support
