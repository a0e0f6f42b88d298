/*
 * A process-wide atomic flag holds the test switch: the scoped object's constructor sets it, its
 * destructor clears it, and descriptorPathsWithheld reads it.
 */
#include "platform/files/held_folder_seam.hpp"

#include <atomic>

namespace files {
namespace {

std::atomic<bool> withheld = false;

}  // namespace

ScopedWithoutDescriptorPaths::ScopedWithoutDescriptorPaths() {
    withheld = true;
}

ScopedWithoutDescriptorPaths::~ScopedWithoutDescriptorPaths() {
    withheld = false;
}

bool descriptorPathsWithheld() noexcept {
    return withheld;
}

}  // namespace files
