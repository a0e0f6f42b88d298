/*
 * Ras_Vent implements every IRas_Vent method here, with the bodies in ras_vent.cpp. Both revision
 * methods are declared through the one parameter macro named after 03_01_05, so their arguments
 * stay identical.
 */
#pragma once
// The monthly ventilation calculation, its revisions and the specific-load functions.

#include "library/com/iras_vent.hpp"

namespace kalvik {

class Ras_Vent : public IRas_Vent {
  public:
    void Ras_Calc_Vent(const std::string& ConnString_Fin, int16_t Okryg, int16_t Qpk_znk,
                       int16_t Q_znk, int16_t G_znk, const std::string& Дог, oleaut::Date Нач,
                       oleaut::Date Кон, int16_t План, int16_t tn_t12) override;
    void Ras_Calc_Vent_03_01_05(KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(KALVIK_DECLARE)) override;
    void Ras_Calc_Vent_23_10_04(KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(KALVIK_DECLARE)) override;
    oleaut::Variant ФРасчВент_Pr(KALVIK_VENT_PR_PARAMETERS(KALVIK_DECLARE)) override;
    oleaut::Variant ФРасчВентТ12(KALVIK_VENT_PR_PARAMETERS(KALVIK_DECLARE),
                                 KALVIK_VENT_T12_PARAMETERS(KALVIK_DECLARE)) override;
};

}  // namespace kalvik
