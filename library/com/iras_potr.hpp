/*
 * Declares the abstract interface that a Ras_Potr object implements, with its class name, class
 * and interface identifiers and version held as compile-time constants. The four pure virtual
 * methods are declared in interface order, so inserting or reordering them changes that order.
 * Their parameters come from the X-macro lists above, expanded with KALVIK_DECLARE. Three methods
 * take the same fourteen-parameter list and one takes the nineteen-parameter list, so editing a
 * macro changes every method built from it at once.
 */
#pragma once
// The default interface _Ras_Potr of class Ras_Potr: its methods in interface order.

#include <cstdint>
#include <string>
#include <string_view>

#include "library/com/parameter_list.hpp"
#include "platform/com/guid.hpp"
#include "platform/com/type_info.hpp"
#include "platform/oleaut/variant.hpp"

// The parameters of Ras_Calc_Potr, which its revisions of 21.04.08 and 23.01.08 take too.
#define KALVIK_RAS_CALC_POTR_PARAMETERS(X)                                                 \
    X(const std::string&, ConnString_Fin), X(int16_t, Okryg), X(int16_t, Qpk_znk),         \
        X(int16_t, Q_znk), X(int16_t, G_znk), X(const std::string&, Дог),                  \
        X(const std::string&, Пл_Сн), X(double, D_NDS_p), X(double, D_Cpec_N_p),           \
        X(oleaut::Date, Нач), X(oleaut::Date, Кон), X(int16_t, План), X(int16_t, Ras_GVS), \
        X(int16_t, tn_t12)

// The parameters of the revision of 02.01.05.
#define KALVIK_RAS_CALC_POTR_02_01_05_PARAMETERS(X)                                            \
    X(const std::string&, ConnString_Fin), X(int16_t, Okryg), X(int16_t, Qpk_znk),             \
        X(int16_t, Q_znk), X(int16_t, G_znk), X(double, GorTnror), X(double, GorTnrvr),        \
        X(double, GorTnror_n_ot), X(double, GorTxv), X(const std::string&, Дог),               \
        X(const std::string&, Пл_Сн), X(double, Год_Перерасч), X(double, Месяц_Перерасч),      \
        X(double, D_NDS_p), X(double, D_Cpec_N_p), X(oleaut::Date, Нач), X(oleaut::Date, Кон), \
        X(int16_t, План), X(int16_t, Ras_GVS)

namespace kalvik {

class IRas_Potr {
  public:
    // The bare class name, without any library prefix.
    static constexpr std::string_view kClassName = "Ras_Potr";
    static constexpr com::Guid kClsid = com::Guid::parse("{A2B8DA77-1A05-4319-8F8C-B172220577C6}");
    static constexpr com::Guid kIid = com::Guid::parse("{CCDFF673-3A6C-4FDA-8D5F-5D3402D740C7}");
    // Major version 1, minor version 1.
    static constexpr com::Version kVersion{1, 1};

    // Virtual, so destroying an object through an IRas_Potr pointer runs the implementing class's
    // destructor.
    virtual ~IRas_Potr() = default;

    // The identifier of the interface's earlier version, answered with the same interface.
    static constexpr com::Guid kIidAlias =
        com::Guid::parse("{AE8B69AF-96E1-44C7-B70A-0893159D58EF}");

    // Expands to fourteen parameters, ending with Ras_GVS and tn_t12.
    virtual void Ras_Calc_Potr(KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_DECLARE)) = 0;
    // Takes the nineteen-parameter list, which has the Gor* and recalculation values between G_znk
    // and Дог and ends at Ras_GVS, without tn_t12.
    virtual void Ras_Calc_Potr_02_01_05(
        KALVIK_RAS_CALC_POTR_02_01_05_PARAMETERS(KALVIK_DECLARE)) = 0;
    // This method and the next share Ras_Calc_Potr's macro, so all three always keep identical
    // signatures.
    virtual void Ras_Calc_Potr_21_04_08(KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_DECLARE)) = 0;
    virtual void Ras_Calc_Potr_23_01_08(KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_DECLARE)) = 0;
};

}  // namespace kalvik
