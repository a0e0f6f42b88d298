/*
 * Checks, before each step of a demo run, that the database the run built is still the file at its
 * name. It runs the test seam's hook, then checks the lock's held folder and compares the named
 * entry with the hold's file identity. It stops the run with error 75 at the first mismatch.
 */
#include "demo/run_steps.hpp"

#include <optional>
#include <string>

#include "demo/lock_test_seam.hpp"
#include "platform/files/held_folder.hpp"
#include "platform/oleaut/error.hpp"
#include "platform/oleaut/error_text.hpp"

namespace kalvik::demo {
namespace {

// Every refusal here shares the error 75 prefix and the closing "the run stops".
[[noreturn]] void stop(const std::string& why) {
    throw oleaut::Error(oleaut::kPathFileAccessError,
                        "Path/File access error: " + why + "; the run stops");
}

}  // namespace

void beforeRunStep(const DemoLock& lock, const DemoDatabase& database) {
    reachRunStep();
    const std::string shown = oleaut::echoedPath(files::shownPath(lock.reach()).string());
    // Where the system has no /proc/self/fd, the run's connections reach the file by its folder's
    // path, which then has to lead to the folder held.
    if (!lock.folder().reachLeadsHere()) {
        stop("the folder of the database " + shown +
             " that this run built was moved or replaced, which a run cannot follow on a system "
             "without /proc/self/fd");
    }
    const std::optional<files::HeldFolder::Named> found = lock.folder().namedAt(lock.name());
    if (!found) stop("the database " + shown + " that this run built is no longer at its name");
    // The check is by file identity, not by name, so a different file moved onto the same name is
    // caught.
    if (found->id != database.hold.file()) {
        stop(shown + " is no longer the database this run built: another file was put at its name");
    }
    // A second name is refused even when the file is the one built, since SQLite would keep a
    // separate WAL under it.
    if (found->names > 1) {
        stop("the database " + shown + " that this run built has " + std::to_string(found->names) +
             " names (hard links) now, under which SQLite cannot keep one database");
    }
}

}  // namespace kalvik::demo
