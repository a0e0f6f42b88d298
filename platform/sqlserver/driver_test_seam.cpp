/*
 * Keeps one process-wide, mutex-guarded record for the servers' test seam: faults by statement
 * kind, hooks by restore step, a link error, and counts of running statements. Scoped objects set
 * an entry when built and clear it when destroyed. The driver reads the record through applyFault,
 * reachStep, linkFault and RunningStatement. Faults and hooks are copied out under the lock and
 * run after it is released.
 */
#include "platform/sqlserver/driver_test_seam.hpp"

#include <map>
#include <mutex>
#include <thread>

#include "platform/sqlserver/server_errors.hpp"

namespace sqlserver {
namespace {

// The faults set for the servers' statements and the hooks set for a restore's steps.
struct Diagnostics {
    std::mutex mutex;
    std::map<StatementKind, Fault> faults;
    std::map<RestoreStep, std::function<void()>> hooks;
    int linkError = 0;
    // Statements running now, and the most at once while a watch lives.
    int running = 0;
    int mostRunning = 0;
    // Counts live watches; mostRunning rises only while this is above zero.
    int watches = 0;
};

Diagnostics& diagnostics() {
    static Diagnostics instance;
    return instance;
}

}  // namespace

oleaut::RecordedTexts& receivedStatements() {
    static oleaut::RecordedTexts texts;
    return texts;
}

StatementOverlapWatch::StatementOverlapWatch() {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    // Only the first of overlapping watches resets the peak to what runs now, so nested watches
    // share one reading: with 2 running, a new watch starts at 2.
    if (d.watches++ == 0) d.mostRunning = d.running;
}

StatementOverlapWatch::~StatementOverlapWatch() {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    --d.watches;
}

int StatementOverlapWatch::mostAtOnce() const {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    return d.mostRunning;
}

RunningStatement::RunningStatement() {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    ++d.running;
    if (d.watches > 0 && d.running > d.mostRunning) d.mostRunning = d.running;
}

RunningStatement::~RunningStatement() {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    --d.running;
}

void recordReceived(const std::string& text) {
    receivedStatements().record(text);
}

ScopedFault::ScopedFault(StatementKind kind, Fault fault) : kind_(kind) {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    // A second fault for the same kind replaces the first, and either one's destructor erases the
    // entry.
    d.faults.insert_or_assign(kind, std::move(fault));
}

ScopedFault::~ScopedFault() {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    d.faults.erase(kind_);
}

void applyFault(StatementKind kind, int32_t timeoutSeconds) {
    std::optional<Fault> fault;
    {
        Diagnostics& d = diagnostics();
        std::lock_guard lock(d.mutex);
        if (auto found = d.faults.find(kind); found != d.faults.end()) fault = found->second;
    }
    if (!fault) return;
    const std::chrono::milliseconds limit = std::chrono::seconds(timeoutSeconds);
    // A zero or negative timeout sets no limit. With 5 seconds and an 8000 ms delay, it sleeps
    // 5000 ms and then throws the timeout instead of the fault's error.
    if (timeoutSeconds > 0 && fault->delay > limit) {
        std::this_thread::sleep_for(limit);
        throw timeoutError();
    }
    std::this_thread::sleep_for(fault->delay);
    // The error comes only after the full delay.
    if (fault->error) throw *fault->error;
}

ScopedStepHook::ScopedStepHook(RestoreStep step, std::function<void()> hook) : step_(step) {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    d.hooks.insert_or_assign(step, std::move(hook));
}

ScopedStepHook::~ScopedStepHook() {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    d.hooks.erase(step_);
}

void reachStep(RestoreStep step) {
    std::function<void()> hook;
    {
        Diagnostics& d = diagnostics();
        std::lock_guard lock(d.mutex);
        if (auto found = d.hooks.find(step); found != d.hooks.end()) hook = found->second;
    }
    // The hook runs unlocked because std::mutex is not recursive, so a hook that sets a fault or
    // hook itself would otherwise deadlock.
    if (hook) hook();
}

ScopedLinkFault::ScopedLinkFault(int systemError) {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    d.linkError = systemError;
}

ScopedLinkFault::~ScopedLinkFault() {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    // Resets to 0, meaning none, even if an outer link fault still lives.
    d.linkError = 0;
}

int linkFault() {
    Diagnostics& d = diagnostics();
    std::lock_guard lock(d.mutex);
    return d.linkError;
}

}  // namespace sqlserver
