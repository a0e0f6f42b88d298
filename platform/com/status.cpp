/*
 * Converts between the two ways a failure travels: an exception inside code and a status with
 * ErrorInfo at an object boundary. statusOfCurrentException goes one way and errorOfStatus the
 * other.
 */
#include "platform/com/status.hpp"

#include <cstdio>
#include <exception>
#include <new>

namespace com {
namespace {

HResult statusOfError(const oleaut::Error& e) {
    // Only these error numbers have their own status; every other oleaut::Error becomes kException
    // with its number kept in ErrorInfo.
    switch (e.number()) {
        case kMemberNotFoundError:
            return kMemberNotFound;
        case kWrongArgumentCountError:
            return kBadParamCount;
        case kNamedArgumentNotFoundError:
            return kParamNotFound;
        case kArgumentNotOptionalError:
            return kParamNotOptional;
        case oleaut::kCannotCreateObject:
            return kClassNotRegistered;
        default:
            return kException;
    }
}

}  // namespace

HResult statusOfCurrentException(ErrorInfo& error) noexcept {
    try {
        // Rethrows the exception being handled, so this must run inside a catch. bad_alloc is
        // caught before std::exception, from which it derives.
        throw;
    } catch (const oleaut::Error& e) {
        error = {e.number(), e.description(), e.source()};
        return statusOfError(e);
    } catch (const std::bad_alloc&) {
        error = {kOutOfMemoryError, "Out of memory", {}};
        return kOutOfMemory;
    } catch (const std::exception& e) {
        error = {kInternalError, e.what(), {}};
        return kException;
    } catch (...) {
        error = {kInternalError, "Internal error", {}};
        return kException;
    }
}

oleaut::Error errorOfStatus(HResult hr, const ErrorInfo& error) {
    // A number of 0 with an empty description counts as no information from the callee.
    if (error.number != 0 || !error.description.empty())
        return oleaut::Error(error.number, error.description, error.source);
    char text[64];
    // The cast prints a negative status as unsigned hex; for example, kFail gives "call failed
    // with status 0x80004005".
    std::snprintf(text, sizeof text, "call failed with status 0x%08X", static_cast<uint32_t>(hr));
    return oleaut::Error(kInternalError, text, error.source);
}

}  // namespace com
