#pragma once
// The held folder's test seam: a switch under which folders are held as where the system has no
// /proc/self/fd, reaching their files by the folder's real path when it was taken. Nothing changes
// unless a test asks.

#include "platform/test_seams.hpp"

namespace files {

// While the object lives, folders taken are held as without /proc/self/fd.
class ScopedWithoutDescriptorPaths {
  public:
    ScopedWithoutDescriptorPaths();
    ~ScopedWithoutDescriptorPaths();
    ScopedWithoutDescriptorPaths(const ScopedWithoutDescriptorPaths&) = delete;
    ScopedWithoutDescriptorPaths& operator=(const ScopedWithoutDescriptorPaths&) = delete;
};

// Whether a test withholds /proc/self/fd.
#if KALVIK_TEST_SEAMS
[[nodiscard]] bool descriptorPathsWithheld() noexcept;
#else
[[nodiscard]] inline bool descriptorPathsWithheld() noexcept {
    return false;
}
#endif

}  // namespace files
