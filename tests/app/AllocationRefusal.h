// The test executable's own global new and delete: allocations can be
// refused on one thread, and freed memory is overwritten so that a use after
// the free fails loudly instead of reading what was left there.
#pragma once

#include <cstddef>

namespace refusal {

// From now on, refuses on the calling thread every allocation of at least
// minSize bytes (std::bad_alloc, or null for the non-throwing forms).
void Arm(std::size_t minSize);
void Disarm();
// Allocations refused since the last Arm.
long long Refused();

// While kept, freed blocks are overwritten and never handed out again, so a
// stale pointer keeps reading the pattern (they are released afterwards).
void Quarantine(bool on);

// Arms for the life of the object.
class Scope {
public:
    explicit Scope(std::size_t minSize) { Arm(minSize); }
    ~Scope() { Disarm(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

}  // namespace refusal
