#pragma once
// Calls by name and dispatch identifier: each interface's methods in interface order, each with a
// call that turns the caller's variant arguments into the method's declared parameters.
//
// An in argument is a copy converted to the declared type by the variant conversion rules; an
// in/out VARIANT is the caller's variable itself; an in/out argument of another type is converted
// into a local of that type, passed by reference and stored back into the caller's variable after
// the call (two in/out arguments naming the same variable are stored back in order, the last
// wins). The [out, retval] value is the call's value; a procedure's value is Empty.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/com/interfaces.hpp"
#include "platform/com/names.hpp"
#include "platform/com/type_info.hpp"
#include "platform/oleaut/variant.hpp"

namespace kalvik {

// The value of an argument given as declared type T; failures name the argument.
template <class T>
T convertArgument(const oleaut::Variant& value);
template <>
int16_t convertArgument<int16_t>(const oleaut::Variant& value);
template <>
int32_t convertArgument<int32_t>(const oleaut::Variant& value);
template <>
float convertArgument<float>(const oleaut::Variant& value);
template <>
double convertArgument<double>(const oleaut::Variant& value);
template <>
oleaut::Date convertArgument<oleaut::Date>(const oleaut::Variant& value);
template <>
oleaut::Currency convertArgument<oleaut::Currency>(const oleaut::Variant& value);
template <>
std::string convertArgument<std::string>(const oleaut::Variant& value);
template <>
oleaut::ObjectRef convertArgument<oleaut::ObjectRef>(const oleaut::Variant& value);

// A method as its errors name it ("Potr.Calc_Potr"), with its parameters.
struct MethodLabel {
    std::string_view name;
    std::span<const com::ParamDesc> params;
};

// Error 450 for a call with the wrong number of arguments; its text lists the parameters.
[[noreturn]] void wrongArgumentCount(const MethodLabel& method, size_t given);
// The error of argument `index` (from 0) of method, with the argument named in its text.
[[noreturn]] void rethrowForArgument(const MethodLabel& method, size_t index);
// Fails with error 5 when the argument is a text that is not valid UTF-8.
void requireValidText(const oleaut::Variant& argument);
// The error a method failed with; a conversion error that names nothing yet names the method and,
// when one can be told, the argument that caused it.
[[noreturn]] void rethrowForMethod(const MethodLabel& method, com::Arguments args);
// The arguments in parameter order: the positional ones, then each named one at its parameter's
// position. Refused, naming the parameter: a position the method does not have (448), a parameter
// given twice or too many arguments (450), a parameter given neither way (449).
std::vector<oleaut::Variant*> argumentsInOrder(const MethodLabel& method, com::Arguments args,
                                               com::NamedArguments named);

// How an argument reaches a parameter of declared type Parameter.
template <class Parameter>
struct Argument;

// VARIANT in/out: the caller's own variable.
template <>
struct Argument<oleaut::Variant&> {
    using Held = std::reference_wrapper<oleaut::Variant>;
    static Held take(oleaut::Variant& caller) { return caller; }
    static oleaut::Variant& pass(Held& held) { return held.get(); }
    static void giveBack(const Held&, oleaut::Variant&) {}
};

// VARIANT in: a copy.
template <>
struct Argument<const oleaut::Variant&> {
    using Held = oleaut::Variant;
    static Held take(const oleaut::Variant& caller) { return caller; }
    static const oleaut::Variant& pass(Held& held) { return held; }
    static void giveBack(const Held&, oleaut::Variant&) {}
};

// Any other type in: a converted copy.
template <class T>
struct ArgumentIn {
    using Held = T;
    static Held take(const oleaut::Variant& caller) { return convertArgument<T>(caller); }
    static const T& pass(Held& held) { return held; }
    static void giveBack(const Held&, oleaut::Variant&) {}
};
template <class T>
struct Argument : ArgumentIn<T> {};
template <class T>
struct Argument<const T&> : ArgumentIn<T> {};

// Any other type in/out: a converted local, stored back after the call. Two such arguments naming
// the same caller variable share one local, as two references to one variable would.
template <class T>
struct SharedLocal {
    T value;
    T* target = nullptr;  // value, or the local of an earlier argument naming the same variable
};

template <class T>
struct Argument<T&> {
    using Held = SharedLocal<T>;
    static Held take(const oleaut::Variant& caller) { return {convertArgument<T>(caller)}; }
    static T& pass(Held& held) { return *held.target; }
    static void giveBack(const Held& held, oleaut::Variant& caller) {
        if (held.target == &held.value) caller = oleaut::Variant(held.value);
    }
};

template <class Mine, class Earlier>
void shareLocal(Mine& mine, Earlier& earlier, bool sameVariable) {
    if constexpr (std::is_same_v<Mine, Earlier>) {
        if (sameVariable && mine.target == &mine.value) mine.target = earlier.target;
    }
}

template <class T>
inline constexpr bool kIsSharedLocal = false;
template <class T>
inline constexpr bool kIsSharedLocal<SharedLocal<T>> = true;

template <size_t N, class Tuple, size_t... M>
void linkLocal(Tuple& held, com::Arguments args, std::index_sequence<M...>) {
    auto& mine = std::get<N>(held);
    if constexpr (kIsSharedLocal<std::remove_reference_t<decltype(mine)>>) {
        mine.target = &mine.value;
        (shareLocal(mine, std::get<M>(held), args[M] == args[N]), ...);
    }
}

// Points each in/out local at itself, or at an earlier one for the same caller variable.
template <class Tuple, size_t... N>
void linkLocals(Tuple& held, com::Arguments args, std::index_sequence<N...>) {
    (linkLocal<N>(held, args, std::make_index_sequence<N>{}), ...);
}

template <class Parameter>
typename Argument<Parameter>::Held takeArgument(const MethodLabel& method, size_t index,
                                                oleaut::Variant& caller) {
    try {
        requireValidText(caller);
        return Argument<Parameter>::take(caller);
    } catch (...) {
        rethrowForArgument(method, index);
    }
}

template <class I, class R, class... P, size_t... N>
oleaut::Variant callWith(I& object, R (I::*method)(P...), const MethodLabel& name,
                         com::Arguments args, std::index_sequence<N...>) {
    // Braced initialisation converts the arguments left to right.
    std::tuple<typename Argument<P>::Held...> held{takeArgument<P>(name, N, *args[N])...};
    linkLocals(held, args, std::index_sequence<N...>{});
    oleaut::Variant result;
    try {
        if constexpr (std::is_void_v<R>) {
            (object.*method)(Argument<P>::pass(std::get<N>(held))...);
        } else {
            result = oleaut::Variant((object.*method)(Argument<P>::pass(std::get<N>(held))...));
        }
    } catch (...) {
        rethrowForMethod(name, args);
    }
    (Argument<P>::giveBack(std::get<N>(held), *args[N]), ...);
    return result;
}

// Calls method of object with the caller's arguments in parameter order; name labels errors.
template <class I, class R, class... P>
oleaut::Variant callMethod(I& object, R (I::*method)(P...), const MethodLabel& name,
                           com::Arguments args) {
    if (args.size() != sizeof...(P)) wrongArgumentCount(name, args.size());
    return callWith(object, method, name, args, std::index_sequence_for<P...>{});
}

// The automation type of a parameter or value of declared type T.
template <class T>
inline constexpr uint16_t kDeclaredType = com::kVtEmpty;
template <>
inline constexpr uint16_t kDeclaredType<int16_t> = com::kVtI2;
template <>
inline constexpr uint16_t kDeclaredType<int32_t> = com::kVtI4;
template <>
inline constexpr uint16_t kDeclaredType<float> = com::kVtR4;
template <>
inline constexpr uint16_t kDeclaredType<double> = com::kVtR8;
template <>
inline constexpr uint16_t kDeclaredType<oleaut::Currency> = com::kVtCy;
template <>
inline constexpr uint16_t kDeclaredType<oleaut::Date> = com::kVtDate;
template <>
inline constexpr uint16_t kDeclaredType<std::string> = com::kVtBstr;
template <>
inline constexpr uint16_t kDeclaredType<oleaut::ObjectRef> = com::kVtDispatch;
template <>
inline constexpr uint16_t kDeclaredType<oleaut::Variant> = com::kVtVariant;

// A parameter's name as a dispatch table writes it, kept as a template argument: "Qpk_znk", or for
// an object the interface it points at after a colon, "Rst: _Recordset".
template <size_t N>
struct ParamName {
    char text[N]{};
    constexpr ParamName(const char (&name)[N]) {
        for (size_t i = 0; i < N; ++i)
            text[i] = name[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
    constexpr std::string_view name() const { return {text, colon()}; }
    constexpr std::string_view interfaceName() const {
        const size_t at = colon();
        return at + 2 < N ? std::string_view(text + at + 2, N - 1 - (at + 2)) : std::string_view();
    }

  private:
    // Where the colon is, by index: a search through std::string_view compares pointers, which
    // some builds cannot do at compile time.
    constexpr size_t colon() const {
        size_t at = 0;
        while (at < N - 1 && text[at] != ':')
            ++at;
        return at;
    }
};

// A parameter of declared type P: in when passed by value or const reference, in/out otherwise.
template <class P>
constexpr com::ParamDesc paramDesc(std::string_view name, std::string_view interfaceName) {
    using Bare = std::remove_cvref_t<P>;
    static_assert(kDeclaredType<Bare> != com::kVtEmpty, "a parameter type with no automation type");
    constexpr bool inOut =
        std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;
    return {name, {kDeclaredType<Bare>, interfaceName}, inOut};
}

template <class Method>
struct Signature;

template <class I, class R, class... P>
struct Signature<R (I::*)(P...)> {
    static constexpr com::TypeDesc result{kDeclaredType<std::remove_cvref_t<R>>, {}};
    static_assert(std::is_void_v<R> || result.vt != com::kVtEmpty,
                  "a value with no automation type");

    template <ParamName... Names>
    static constexpr std::array<com::ParamDesc, sizeof...(P)> params() {
        static_assert(sizeof...(Names) == sizeof...(P),
                      "a dispatch entry names as many parameters as its method has");
        static_assert(((std::is_same_v<std::remove_cvref_t<P>, oleaut::ObjectRef> ==
                        !Names.interfaceName().empty()) &&
                       ...),
                      "an object parameter, and only one, names its interface");
        return {paramDesc<P>(Names.name(), Names.interfaceName())...};
    }
};

// The parameters of Method under the names of its dispatch entry, checked against its signature.
template <auto Method, ParamName... Names>
inline constexpr auto kParams = Signature<decltype(Method)>::template params<Names...>();

template <class I>
struct DispatchMethod {
    std::string_view name;
    oleaut::Variant (*call)(I& object, const MethodLabel& label, com::Arguments args);
    std::span<const com::ParamDesc> params;
    com::TypeDesc result;  // kVtEmpty for a procedure

    // The position (from 0) of the parameter called name, case-insensitively, or nullopt.
    std::optional<int32_t> positionOf(std::string_view parameter) const {
        for (size_t i = 0; i < params.size(); ++i) {
            if (com::sameName(params[i].name, parameter)) return static_cast<int32_t>(i);
        }
        return std::nullopt;
    }
};

template <auto Method, class I>
oleaut::Variant callThrough(I& object, const MethodLabel& label, com::Arguments args) {
    return callMethod(object, Method, label, args);
}

template <auto Method, class I, ParamName Name, ParamName... Params>
constexpr DispatchMethod<I> dispatchMethod() {
    return {Name.view(), &callThrough<Method, I>, kParams<Method, Params...>,
            Signature<decltype(Method)>::result};
}

// One entry of a dispatch table: the method of Interface and its parameters' names in order.
#define KALVIK_METHOD(Interface, Method, ...) \
    ::kalvik::dispatchMethod<&Interface::Method, Interface, #Method __VA_OPT__(, ) __VA_ARGS__>()

template <class I>
struct DispatchTable {
    int32_t firstDispid;
    std::span<const DispatchMethod<I>> methods;

    // The method's dispatch identifier (names compare case-insensitively), or nullopt.
    std::optional<int32_t> dispidOf(std::string_view name) const;
    // The method of dispatch identifier dispid, or null.
    const DispatchMethod<I>* method(int32_t dispid) const noexcept {
        const int64_t index = int64_t{dispid} - firstDispid;
        if (index < 0 || index >= static_cast<int64_t>(methods.size())) return nullptr;
        return &methods[static_cast<size_t>(index)];
    }
};

// The first method of an interface has dispatch identifier 0x60030000 (in _Fiz_par 0x60030001).
inline constexpr int32_t kFirstDispid = 0x60030000;

template <class I>
std::optional<int32_t> DispatchTable<I>::dispidOf(std::string_view name) const {
    for (size_t i = 0; i < methods.size(); ++i) {
        if (com::sameName(methods[i].name, name)) return firstDispid + static_cast<int32_t>(i);
    }
    return std::nullopt;
}

// The dispatch table of interface I (defined for the ten interfaces).
template <class I>
const DispatchTable<I>& dispatchTable();

}  // namespace kalvik
