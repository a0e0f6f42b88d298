/*
 * Holds the installed transaction listener and compaction hook in function-local statics, created
 * on first use; each is called only while one is set. Installing one hands back or keeps the
 * previous one, so scoped objects put it back when they end, in reverse order of their creation.
 */
#include "platform/dao/engine_test_seam.hpp"

#include <utility>

namespace dao {
namespace {

TransactionListener& listener() {
    static TransactionListener installed;
    return installed;
}

std::function<void()>& compactionHook() {
    static std::function<void()> installed;
    return installed;
}

}  // namespace

TransactionListener setTransactionListener(TransactionListener replacement) {
    return std::exchange(listener(), std::move(replacement));
}

void tellTransactionListener(TransactionCall call) {
    if (listener()) listener()(call);
}

ScopedCompactionHook::ScopedCompactionHook(std::function<void()> hook)
    : previous_(std::exchange(compactionHook(), std::move(hook))) {}

ScopedCompactionHook::~ScopedCompactionHook() {
    compactionHook() = std::move(previous_);
}

void reachCompactionStep() {
    if (compactionHook()) compactionHook()();
}

}  // namespace dao
