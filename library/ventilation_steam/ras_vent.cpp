/*
 * Entry points of the ventilation calculation. The monthly run and its two revisions each build a
 * RunParameters and hand it to ventilation::Run together with this object. They differ only in the
 * rule set, in tn_t12 and in the city and recalculation arguments. The two specific-load functions
 * pass their parameters through unchanged and wrap the computed value in a Variant.
 */
#include "library/ventilation_steam/ras_vent.hpp"

#include "library/ventilation_steam/ventilation_run.hpp"
#include "library/ventilation_steam/ventilation_specific_load.hpp"

namespace kalvik {

using ventilation::RevisionArguments;
using ventilation::RunParameters;
using ventilation::RunRules;

namespace {

// The revisions: the same run under their own rules, with the city's temperatures and the
// recalculation month; they have no `tn_t12`.
void calculateRevision(IRas_Vent& self, const RunRules& rules,
                       KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(KALVIK_DECLARE)) {
    const RevisionArguments city{GorTnror, GorTnrvr, GorTnror_n_ot, Год_Перерасч, Месяц_Перерасч};
    // tn_t12 is passed as 0 here.
    const RunParameters p(ConnString_Fin, Okryg, Qpk_znk, Q_znk, G_znk, Дог, Нач, Кон, План, 0,
                          rules, city);
    ventilation::Run(self, p).execute();
}

}  // namespace

void Ras_Vent::Ras_Calc_Vent(const std::string& ConnString_Fin, int16_t Okryg, int16_t Qpk_znk,
                             int16_t Q_znk, int16_t G_znk, const std::string& Дог, oleaut::Date Нач,
                             oleaut::Date Кон, int16_t План, int16_t tn_t12) {
    // The current run takes the caller's tn_t12, kCurrentRules and an empty RevisionArguments.
    const RunParameters p(ConnString_Fin, Okryg, Qpk_znk, Q_znk, G_znk, Дог, Нач, Кон, План, tn_t12,
                          ventilation::kCurrentRules, RevisionArguments{});
    ventilation::Run(*this, p).execute();
}

void Ras_Vent::Ras_Calc_Vent_03_01_05(KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(KALVIK_DECLARE)) {
    calculateRevision(*this, ventilation::k03_01_05Rules,
                      KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(KALVIK_PASS));
}

void Ras_Vent::Ras_Calc_Vent_23_10_04(KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(KALVIK_DECLARE)) {
    // The same parameter list as 03_01_05; only the rule set passed differs.
    calculateRevision(*this, ventilation::k23_10_04Rules,
                      KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(KALVIK_PASS));
}

oleaut::Variant Ras_Vent::ФРасчВент_Pr(KALVIK_VENT_PR_PARAMETERS(KALVIK_DECLARE)) {
    return oleaut::Variant(
        ventilation::specificLoadByOutdoorRatio({KALVIK_VENT_PR_PARAMETERS(KALVIK_PASS)}));
}

oleaut::Variant Ras_Vent::ФРасчВентТ12(KALVIK_VENT_PR_PARAMETERS(KALVIK_DECLARE),
                                       KALVIK_VENT_T12_PARAMETERS(KALVIK_DECLARE)) {
    return oleaut::Variant(ventilation::specificLoadByNetworkRatio(
        {KALVIK_VENT_PR_PARAMETERS(KALVIK_PASS)}, {KALVIK_VENT_T12_PARAMETERS(KALVIK_PASS)}));
}

}  // namespace kalvik
