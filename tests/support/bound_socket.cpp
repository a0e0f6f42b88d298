/*
 * Creates a UNIX stream socket and binds it at a path, so that tests have a file that is a socket.
 */
#include "tests/support/bound_socket.hpp"

#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>

namespace testing_support {

files::Descriptor boundSocket(const std::filesystem::path& path) {
    files::Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating null must fit in sun_path. A path of sizeof sun_path bytes or
    // more gives an empty descriptor, as does a failed socket().
    if (!socket || path.native().size() >= sizeof address.sun_path) return {};
    std::memcpy(address.sun_path, path.c_str(), path.native().size() + 1);
    if (::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {};
    return socket;
}

}  // namespace testing_support
