#include "tests/support/within_deadline.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <future>

namespace testing_support {

std::optional<int> waitWithin(pid_t child, std::chrono::seconds patience) {
    // A child's descriptor becomes readable when it ends. Without one, it is waited for as it is.
    bool inTime = true;
    if (const int ended = static_cast<int>(::syscall(SYS_pidfd_open, child, 0)); ended >= 0) {
        pollfd watched{ended, POLLIN, 0};
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(patience).count();
        int ready = -1;
        do {
            ready = ::poll(&watched, 1, static_cast<int>(ms));
        } while (ready < 0 && errno == EINTR);
        ::close(ended);
        inTime = ready == 1;
    }
    if (!inTime) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!inTime) return std::nullopt;
    return status;
}

bool endsWithin(const std::function<void()>& work, const std::filesystem::path& fifo,
                std::chrono::seconds patience) {
    std::future<void> running = std::async(std::launch::async, work);
    if (running.wait_for(patience) == std::future_status::ready) {
        running.get();  // what it threw
        return true;
    }
    // Opening the writing end succeeds only while a reader waits; closed at once, it leaves the
    // reader an end of file.
    constexpr auto kRetry = std::chrono::milliseconds(10);
    do {
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
    } while (running.wait_for(kRetry) != std::future_status::ready);
    running.get();
    return false;
}

}  // namespace testing_support
