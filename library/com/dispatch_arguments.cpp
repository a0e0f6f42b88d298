/*
 * Places the caller's variant arguments in parameter order, converts each one to its declared
 * type, and turns failures into automation errors whose text names the method and, where possible,
 * the argument. Invoke first calls argumentsInOrder to get one pointer per parameter. Each
 * argument is then converted through convertArgument, and a failure there is rethrown by
 * rethrowForArgument with the argument's label. A failure inside the method itself goes through
 * rethrowForMethod, which adds the method, or a suspected argument, to classic conversion errors
 * that say nothing about where they arose. Both rethrow functions re-raise the exception in
 * flight, so they work only inside a catch handler.
 */
#include <algorithm>
#include <cstdio>
#include <vector>

#include "library/com/com_object.hpp"
#include "library/com/dispatch_table.hpp"
#include "platform/com/status.hpp"
#include "platform/oleaut/text.hpp"

namespace kalvik {

template <>
int16_t convertArgument<int16_t>(const oleaut::Variant& value) {
    return oleaut::CInt(value);
}
template <>
int32_t convertArgument<int32_t>(const oleaut::Variant& value) {
    return oleaut::CLng(value);
}
template <>
float convertArgument<float>(const oleaut::Variant& value) {
    return oleaut::CSng(value);
}
template <>
double convertArgument<double>(const oleaut::Variant& value) {
    return oleaut::CDbl(value);
}
template <>
oleaut::Date convertArgument<oleaut::Date>(const oleaut::Variant& value) {
    return oleaut::CDate(value);
}
template <>
oleaut::Currency convertArgument<oleaut::Currency>(const oleaut::Variant& value) {
    return oleaut::CCur(value);
}
template <>
std::string convertArgument<std::string>(const oleaut::Variant& value) {
    return oleaut::CStr(value);
}
template <>
oleaut::ObjectRef convertArgument<oleaut::ObjectRef>(const oleaut::Variant& value) {
    // An object parameter takes only an object variant. Any other value is a type mismatch, even
    // one that other rules could convert.
    if (!value.isObject()) throw oleaut::typeMismatchError();
    return value.asObject();
}

namespace {

// "Potr.Calc_Potr argument 2 (Qpk_znk, short)".
std::string argumentLabel(const MethodLabel& method, size_t index) {
    // The index counts from 0, but the label counts from 1: index 1 of Potr.Calc_Potr reads
    // "argument 2". The name and type in brackets are added only when the method declares that
    // parameter.
    std::string text = std::string(method.name) + " argument " + std::to_string(index + 1);
    if (index < method.params.size()) {
        const com::ParamDesc& param = method.params[index];
        text += " (" + std::string(param.name) + ", " + com::typeText(param.type) + ")";
    }
    return text;
}

[[noreturn]] void refuse(int32_t number, std::string_view description, const std::string& what) {
    throw oleaut::Error(number, std::string(description) + ": " + what);
}

constexpr std::string_view kWrongCount = "Wrong number of arguments or invalid property assignment";

}  // namespace

void wrongArgumentCount(const MethodLabel& method, size_t given) {
    // A FuncDesc holding only the name and parameters is built so that paramListText can print the
    // parameter list.
    const com::FuncDesc function{method.name, 0, method.params, {}};
    char counts[64];
    // For example, a method with 4 parameters called with 3 arguments gives " takes 4, given 3: ".
    std::snprintf(counts, sizeof counts, " takes %zu, given %zu: ", method.params.size(), given);
    refuse(com::kWrongArgumentCountError, kWrongCount,
           std::string(method.name) + counts + "(" + com::paramListText(function) + ")");
}

void rethrowForArgument(const MethodLabel& method, size_t index) {
    try {
        // A bare throw re-raises the exception being handled. An exception that is not an
        // oleaut::Error passes through unchanged.
        throw;
    } catch (const oleaut::Error& e) {
        throw e.withContext(argumentLabel(method, index));
    }
}

std::vector<oleaut::Variant*> argumentsInOrder(const MethodLabel& method, com::Arguments args,
                                               com::NamedArguments named) {
    const size_t count = method.params.size();
    // Named arguments sit at the end of args, after the positional ones, so there can never be
    // more of them than there are arguments.
    if (named.size() > args.size()) wrongArgumentCount(method, args.size());
    const size_t positional = args.size() - named.size();
    // Without named arguments, every parameter must be given by position. With them, fewer
    // positional arguments are allowed and the named ones fill the remaining slots. For example, 4
    // parameters with 3 arguments, 1 of them named, gives 2 positional arguments. The named one
    // fills one more slot, and the check below still refuses the fourth slot if it is left empty.
    if (positional > count || (named.empty() && positional != count))
        wrongArgumentCount(method, args.size());
    std::vector<oleaut::Variant*> ordered(count, nullptr);
    std::copy_n(args.begin(), positional, ordered.begin());
    for (size_t i = 0; i < named.size(); ++i) {
        const int32_t position = named[i];
        // named holds parameter positions, as returned by GetIDsOfNames.
        if (position < 0 || static_cast<size_t>(position) >= count) {
            refuse(com::kNamedArgumentNotFoundError, "Named argument not found",
                   std::string(method.name) + " has no parameter " + std::to_string(position));
        }
        oleaut::Variant*& slot = ordered[static_cast<size_t>(position)];
        // A slot that is already filled, by a positional argument or by an earlier named one,
        // means the same parameter was given twice.
        if (slot) {
            refuse(com::kWrongArgumentCountError, kWrongCount,
                   argumentLabel(method, static_cast<size_t>(position)) + " given twice");
        }
        // named[i] pairs with args[positional + i].
        slot = args[positional + i];
    }
    // A slot still null was given neither by position nor by name, so the call fails with error
    // 449.
    for (size_t i = 0; i < count; ++i) {
        if (!ordered[i])
            refuse(com::kArgumentNotOptionalError, "Argument not optional",
                   argumentLabel(method, i));
    }
    return ordered;
}

void requireValidText(const oleaut::Variant& argument) {
    // Only text variants are checked; every other kind passes untouched.
    if (argument.isString() && !oleaut::isValidUtf8(argument.asString())) {
        throw oleaut::Error(
            oleaut::kInvalidProcedureCall,
            oleaut::invalidProcedureCallError().description() + ": the text is not valid UTF-8");
    }
}

namespace {

// A classic conversion error as the variant rules raise it, with nothing said about where.
bool namesNothing(const oleaut::Error& e) {
    for (const oleaut::Error& classic :
         {oleaut::typeMismatchError(), oleaut::overflowError(), oleaut::invalidUseOfNullError(),
          oleaut::divisionByZeroError(), oleaut::invalidProcedureCallError()}) {
        // A match needs the same number and a description that begins with the classic
        // description.
        if (e.number() == classic.number() && e.description().starts_with(classic.description()))
            return true;
    }
    return false;
}

// Whether a text reads as a number or as a date.
bool numberOrDate(const oleaut::Variant& text) {
    // Any error from CDbl only moves the test on to a date; the text counts as a number or date
    // when either conversion succeeds.
    try {
        (void)oleaut::CDbl(text);
        return true;
    } catch (const oleaut::Error&) {
    }
    try {
        (void)oleaut::CDate(text);
        return true;
    } catch (const oleaut::Error&) {
        return false;
    }
}

// Whether an argument can have caused the error: Null for Invalid use of Null; an object, or a text
// that is neither a number nor a date, for Type mismatch.
bool suspect(const oleaut::Error& e, const oleaut::Variant& value) {
    switch (e.number()) {
        case oleaut::kInvalidUseOfNull:
            return value.isNull();
        case oleaut::kTypeMismatch:
            // A text that reads as a number or a date could have converted, so it is not
            // suspected. Numbers, dates and other non-object values are never suspected of a type
            // mismatch.
            return value.isObject() || (value.isString() && !numberOrDate(value));
        default:
            return false;
    }
}

}  // namespace

void rethrowForMethod(const MethodLabel& method, com::Arguments args) {
    try {
        throw;
    } catch (const oleaut::Error& e) {
        // Any other error already carries its own wording and is re-raised as it is.
        if (!namesNothing(e)) throw;
        std::vector<size_t> suspects;
        for (size_t i = 0; i < args.size(); ++i) {
            // Suspects are recorded counting from 1, as the message shows them.
            if (suspect(e, *args[i])) suspects.push_back(i + 1);
        }
        std::string where(method.name);
        // One suspect gets the full argument label. Several give, for example, "Potr.Calc_Potr one
        // of arguments 1, 3". With none, only the method name is added.
        if (suspects.size() == 1) where = argumentLabel(method, suspects.front() - 1);
        for (size_t i = 0; suspects.size() > 1 && i < suspects.size(); ++i) {
            where += i == 0 ? " one of arguments " : ", ";
            where += std::to_string(suspects[i]);
        }
        throw e.withContext(where);
    }
}

void memberNotFound(std::string_view className, int32_t dispid) {
    char text[32];
    // The identifier is printed as eight hex digits through uint32_t, so a negative identifier
    // prints as its bit pattern; 0x60030000 stays 0x60030000.
    std::snprintf(text, sizeof text, " has no member 0x%08X", static_cast<uint32_t>(dispid));
    throw oleaut::Error(
        com::kMemberNotFoundError,
        "Object doesn't support this property or method: " + classIdentifier(className) + text);
}

}  // namespace kalvik
