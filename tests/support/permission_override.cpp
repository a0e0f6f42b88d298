/*
 * Drops CAP_DAC_OVERRIDE from the calling thread's effective set while a WithoutPermissionOverride
 * lives, and raises it again on destruction. It calls capget and capset directly with version-3
 * headers.
 */
#include "tests/support/permission_override.hpp"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {
namespace {

// CAP_DAC_OVERRIDE is below 32, so its bit lies in the first of the two 32-bit words, and only
// sets[0] is touched.
constexpr __u32 kOverride = 1u << CAP_DAC_OVERRIDE;

// The calling thread's capability sets (the system call works on one thread, unlike the C
// library's wrappers of other credentials).
bool readSets(__user_cap_data_struct (&sets)[2]) {
    // A pid of 0 in the header means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, sets) == 0;
}

bool writeSets(__user_cap_data_struct (&sets)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, sets) == 0;
}

bool setOverride(bool on) {
    __user_cap_data_struct sets[2]{};
    if (!readSets(sets)) return false;
    // Only the effective set changes; the permitted set keeps the bit, which lets the destructor
    // raise it again.
    sets[0].effective = on ? sets[0].effective | kOverride : sets[0].effective & ~kOverride;
    return writeSets(sets);
}

}  // namespace

WithoutPermissionOverride::WithoutPermissionOverride() {
    __user_cap_data_struct sets[2]{};
    if (!readSets(sets)) return;
    // A thread that never had the power counts as without it, and dropped_ stays false, so the
    // destructor leaves the thread alone.
    if (!(sets[0].effective & kOverride)) {
        withoutIt_ = true;
        return;
    }
    dropped_ = setOverride(false);
    // If capset fails, withoutIt_ stays false, so the caller can see that the thread still passes
    // over permissions.
    withoutIt_ = dropped_;
}

WithoutPermissionOverride::~WithoutPermissionOverride() {
    if (dropped_) (void)setOverride(true);
}

}  // namespace testing_support
