#include "library/consumption/ras_potr.hpp"

#include "library/consumption/run.hpp"

namespace kalvik {

namespace {

// Every method shares the run; its traits (revision_traits.hpp) say where its rules differ.
void calculate(consumption::RunParameters p) {
    consumption::Run(std::move(p)).execute();
}

}  // namespace

// The run's parameters begin with the method's own, in their order.
void Ras_Potr::Ras_Calc_Potr(KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_DECLARE)) {
    calculate({KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_PASS), consumption::Revision::Current});
}

// Its `tn_t12` is 0: the method has none and reads no T12 switch.
void Ras_Potr::Ras_Calc_Potr_02_01_05(KALVIK_RAS_CALC_POTR_02_01_05_PARAMETERS(KALVIK_DECLARE)) {
    calculate({ConnString_Fin,
               Okryg,
               Qpk_znk,
               Q_znk,
               G_znk,
               Дог,
               Пл_Сн,
               D_NDS_p,
               D_Cpec_N_p,
               Нач,
               Кон,
               План,
               Ras_GVS,
               0,
               consumption::Revision::Of02_01_05,
               GorTnror,
               GorTnrvr,
               GorTnror_n_ot,
               GorTxv,
               Год_Перерасч,
               Месяц_Перерасч});
}

void Ras_Potr::Ras_Calc_Potr_21_04_08(KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_DECLARE)) {
    calculate({KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_PASS), consumption::Revision::Of21_04_08});
}

void Ras_Potr::Ras_Calc_Potr_23_01_08(KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_DECLARE)) {
    calculate({KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_PASS), consumption::Revision::Of23_01_08});
}

}  // namespace kalvik
