/*
 * Keeps one process-wide listener for committed consumption passes. setPassListener swaps it, and
 * tellPassListener calls it with the consumer's Npotr converted by CLng.
 */
#include "library/consumption/pass_test_seam.hpp"

#include <utility>

#include "platform/oleaut/variant.hpp"

namespace kalvik::consumption {
namespace {

PassListener& listener() {
    static PassListener installed;
    return installed;
}

}  // namespace

PassListener setPassListener(PassListener replacement) {
    return std::exchange(listener(), std::move(replacement));
}

void tellPassListener(SourceRecordset& source, const ConsumerContext& c) {
    // An empty std::function tests false, so with nothing installed nothing is read from the
    // source.
    if (listener()) listener()(oleaut::CLng(source[src::Npotr]), c);
}

}  // namespace kalvik::consumption
