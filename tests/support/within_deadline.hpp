#pragma once
// Deadlines for tests of something that must never wait (on a FIFO, for a writer): past its
// deadline the waiting is ended, so that such a test fails instead of hanging.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace testing_support {

// The wait status of a child once it has ended; nothing when it had not ended within the patience
// given, killed (SIGKILL) and reaped then.
[[nodiscard]] std::optional<int> waitWithin(pid_t child, std::chrono::seconds patience);

// Whether work, run on a thread of its own, ended within the patience given; what it throws is
// thrown on. Past the patience, a reader
// waiting to open the FIFO at fifo is let through (its reads then find no data), so that the work
// ends and the test goes on.
[[nodiscard]] bool endsWithin(const std::function<void()>& work, const std::filesystem::path& fifo,
                              std::chrono::seconds patience);

}  // namespace testing_support
