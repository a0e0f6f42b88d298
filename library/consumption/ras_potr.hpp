/*
 * Declares the class whose four calculation methods, the current one and three dated revisions,
 * implement IRas_Potr.
 */
#pragma once
// The monthly heat-consumption calculation and its revisions.

#include "library/com/iras_potr.hpp"

namespace kalvik {

class Ras_Potr : public IRas_Potr {
  public:
    void Ras_Calc_Potr(KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_DECLARE)) override;
    // The only method with a parameter list of its own.
    void Ras_Calc_Potr_02_01_05(KALVIK_RAS_CALC_POTR_02_01_05_PARAMETERS(KALVIK_DECLARE)) override;
    void Ras_Calc_Potr_21_04_08(KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_DECLARE)) override;
    void Ras_Calc_Potr_23_01_08(KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_DECLARE)) override;
};

}  // namespace kalvik
