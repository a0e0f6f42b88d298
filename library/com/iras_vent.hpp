/*
 * Declares the abstract interface that a Ras_Vent object implements, with its class name and
 * identifiers held as compile-time constants and its methods in interface order. Ras_Calc_Vent
 * writes out its ten parameters by hand. The two suffixed calculation methods share one
 * fourteen-parameter macro list. The two functions take their inputs as non-const Variant
 * references, so an implementation can write values back into the caller's variants. ФРасчВентТ12
 * takes the same twelve references as ФРасчВент_Pr followed by six more, eighteen in all. Unlike
 * IRas_Potr, this interface declares no version and no alias identifier.
 */
#pragma once
// The default interface _Ras_Vent of class Ras_Vent: its methods in interface order.

#include <cstdint>
#include <string>
#include <string_view>

#include "library/com/parameter_list.hpp"
#include "platform/com/guid.hpp"
#include "platform/oleaut/variant.hpp"

// The parameters of the revision of 03.01.05, which the revision of 23.10.04 takes too.
#define KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(X)                                     \
    X(const std::string&, ConnString_Fin), X(int16_t, Okryg), X(int16_t, Qpk_znk),      \
        X(int16_t, Q_znk), X(int16_t, G_znk), X(double, GorTnror), X(double, GorTnrvr), \
        X(double, GorTnror_n_ot), X(const std::string&, Дог), X(double, Год_Перерасч),  \
        X(double, Месяц_Перерасч), X(oleaut::Date, Нач), X(oleaut::Date, Кон), X(int16_t, План)

// The twelve parameters of ФРасчВент_Pr, with which ФРасчВентТ12 begins.
#define KALVIK_VENT_PR_PARAMETERS(X)                                                           \
    X(oleaut::Variant&, Qvr), X(oleaut::Variant&, tn), X(oleaut::Variant&, tvn),               \
        X(oleaut::Variant&, tnro), X(oleaut::Variant&, tnvr), X(oleaut::Variant&, tnror_n_ot), \
        X(oleaut::Variant&, TK), X(oleaut::Variant&, tnach), X(oleaut::Variant&, avtvetn),     \
        X(oleaut::Variant&, Qvent_Pr), X(oleaut::Variant&, PAR), X(oleaut::Variant&, Vent_leto)

// The network temperatures ФРасчВентТ12 takes after them.
#define KALVIK_VENT_T12_PARAMETERS(X)                                           \
    X(oleaut::Variant&, Т1), X(oleaut::Variant&, Т2), X(oleaut::Variant&, Т1р), \
        X(oleaut::Variant&, Т2р), X(oleaut::Variant&, Т1в), X(oleaut::Variant&, Т2в)

namespace kalvik {

class IRas_Vent {
  public:
    static constexpr std::string_view kClassName = "Ras_Vent";
    static constexpr com::Guid kClsid = com::Guid::parse("{A7203511-B69B-4D2D-BE5F-3C806DD5E576}");
    static constexpr com::Guid kIid = com::Guid::parse("{3E162FFC-7A6B-4EB2-AEE4-E7429A4DA567}");

    // Virtual, so destroying an object through an IRas_Vent pointer runs the implementing class's
    // destructor.
    virtual ~IRas_Vent() = default;

    // Takes ten parameters and ends with tn_t12, which neither shared Vent list contains.
    virtual void Ras_Calc_Vent(const std::string& ConnString_Fin, int16_t Okryg, int16_t Qpk_znk,
                               int16_t Q_znk, int16_t G_znk, const std::string& Дог,
                               oleaut::Date Нач, oleaut::Date Кон, int16_t План,
                               int16_t tn_t12) = 0;
    // Fourteen parameters, from ConnString_Fin through План.
    virtual void Ras_Calc_Vent_03_01_05(
        KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(KALVIK_DECLARE)) = 0;
    // Uses the same macro as the method above, so the two signatures cannot drift apart.
    virtual void Ras_Calc_Vent_23_10_04(
        KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(KALVIK_DECLARE)) = 0;
    // Each argument is a reference the method may overwrite; the function's value comes back as
    // the returned Variant.
    virtual oleaut::Variant ФРасчВент_Pr(KALVIK_VENT_PR_PARAMETERS(KALVIK_DECLARE)) = 0;
    // The twelve ФРасчВент_Pr references come first and the six T-parameters after them, so
    // positional callers must keep this order.
    virtual oleaut::Variant ФРасчВентТ12(KALVIK_VENT_PR_PARAMETERS(KALVIK_DECLARE),
                                         KALVIK_VENT_T12_PARAMETERS(KALVIK_DECLARE)) = 0;
};

}  // namespace kalvik
