/*
 * Calls a method of an IDispatch object by name. The method name and the named-argument names are
 * resolved together in one GetIDsOfNames call. Invoke then gets the method's id and, as the named
 * ids, the rest. A failing status is rethrown with what the callee reported.
 */
#include "platform/com/call_by_name.hpp"

#include <vector>

#include "platform/oleaut/error.hpp"
#include "platform/oleaut/text.hpp"

namespace com {

oleaut::Variant callByName(IDispatch& object, std::string_view method, Arguments args,
                           std::span<const std::string> names) {
    std::vector<std::string_view> all{method};
    all.insert(all.end(), names.begin(), names.end());
    // Preset to kDispidUnknown, so any name the object leaves unresolved is caught by its value;
    // the status of GetIDsOfNames is never consulted.
    std::vector<int32_t> ids(all.size(), kDispidUnknown);
    (void)object.GetIDsOfNames(all, ids);
    if (ids[0] == kDispidUnknown) {
        throw oleaut::Error(
            kMemberNotFoundError,
            "Object doesn't support this property or method: " + oleaut::echoed(method));
    }
    for (size_t i = 1; i < ids.size(); ++i) {
        if (ids[i] == kDispidUnknown) {
            throw oleaut::Error(kNamedArgumentNotFoundError,
                                "Named argument not found: " + std::string(method) +
                                    " has no parameter " + oleaut::echoed(all[i]));
        }
    }
    oleaut::Variant result;
    ErrorInfo error;
    const HResult hr = object.Invoke(ids[0], args, std::span(ids).subspan(1), result, error);
    if (failed(hr)) throw errorOfStatus(hr, error);
    return result;
}

}  // namespace com
