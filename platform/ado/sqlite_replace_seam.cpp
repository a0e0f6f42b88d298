/*
 * Keeps one process-wide hook for each of the three seams, each a function guarded by its own
 * mutex. A scoped object's constructor sets its seam's hook and its destructor clears it. The
 * reach functions run whatever hook is set for their seam at that moment, and do nothing when none
 * is set.
 */
#include "platform/ado/sqlite_replace_seam.hpp"

#include <mutex>

namespace ado {
namespace {

struct Hook {
    std::mutex mutex;
    std::function<void()> run;

    void set(std::function<void()> hook) {
        std::lock_guard lock(mutex);
        run = std::move(hook);
    }
    // The hook is copied under the lock and run outside it. A hook can therefore set or clear a
    // hook, or reach a seam, without deadlocking. A hook cleared after the copy still runs this
    // once.
    void reach() {
        std::function<void()> hook;
        {
            std::lock_guard lock(mutex);
            hook = run;
        }
        if (hook) hook();
    }
};

Hook& copyCommitted() {
    static Hook instance;
    return instance;
}

Hook& placing() {
    static Hook instance;
    return instance;
}

Hook& placed() {
    static Hook instance;
    return instance;
}

}  // namespace

ScopedCopyCommittedHook::ScopedCopyCommittedHook(std::function<void()> run) {
    copyCommitted().set(std::move(run));
}

ScopedCopyCommittedHook::~ScopedCopyCommittedHook() {
    copyCommitted().set(nullptr);
}

void reachCopyCommitted() {
    copyCommitted().reach();
}

ScopedPlacingHook::ScopedPlacingHook(std::function<void()> run) {
    placing().set(std::move(run));
}

ScopedPlacingHook::~ScopedPlacingHook() {
    placing().set(nullptr);
}

void reachPlacing() {
    placing().reach();
}

ScopedPlacedHook::ScopedPlacedHook(std::function<void()> run) {
    placed().set(std::move(run));
}

ScopedPlacedHook::~ScopedPlacedHook() {
    placed().set(nullptr);
}

void reachPlaced() {
    placed().reach();
}

}  // namespace ado
