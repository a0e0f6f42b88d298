#pragma once
// The replacement's test seams: a hook run as the placing begins, before the target is looked at,
// one run once a copy into an existing database is committed and before its WAL is folded into the
// file, and one run once the new database is in place, before the replacement holds it. Nothing
// runs unless a test asks.

#include <functional>

#include "platform/test_seams.hpp"

namespace ado {

// Runs the hook each time a copy is committed, while the object lives.
class ScopedCopyCommittedHook {
  public:
    explicit ScopedCopyCommittedHook(std::function<void()> hook);
    ~ScopedCopyCommittedHook();
    ScopedCopyCommittedHook(const ScopedCopyCommittedHook&) = delete;
    ScopedCopyCommittedHook& operator=(const ScopedCopyCommittedHook&) = delete;
};

// Runs the hook each time a placing begins, while the object lives.
class ScopedPlacingHook {
  public:
    explicit ScopedPlacingHook(std::function<void()> hook);
    ~ScopedPlacingHook();
    ScopedPlacingHook(const ScopedPlacingHook&) = delete;
    ScopedPlacingHook& operator=(const ScopedPlacingHook&) = delete;
};

// Runs the hook each time a placing has put the new database in place, while the object lives.
class ScopedPlacedHook {
  public:
    explicit ScopedPlacedHook(std::function<void()> hook);
    ~ScopedPlacedHook();
    ScopedPlacedHook(const ScopedPlacedHook&) = delete;
    ScopedPlacedHook& operator=(const ScopedPlacedHook&) = delete;
};

// Where a replacement reaches its seams: each runs the hook set, if any.
#if KALVIK_TEST_SEAMS
void reachCopyCommitted();
void reachPlacing();
void reachPlaced();
#else
inline void reachCopyCommitted() {}
inline void reachPlacing() {}
inline void reachPlaced() {}
#endif

}  // namespace ado
