/*
 * Describes, for documentation, which procedures and tables each calculation reads, appends to,
 * writes back or runs, and which columns each access touches. For the variant-driven calculations
 * it tries every combination of `План`, `Дог` and `Пл_Сн` through the library's chooser functions
 * and collects the distinct names chosen. That way the contract follows the library's own
 * selection rules. calculations() assembles the list, and journal() gives the journal's accesses
 * apart from any calculation.
 */
#include "docs/contract/contract.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>

#include "library/consumption/columns.hpp"
#include "library/consumption/variant_rule.hpp"
#include "library/load_update/consumer_update_columns.hpp"
#include "library/load_update/consumer_update_texts.hpp"
#include "library/load_update/loss_spreading_columns.hpp"
#include "library/load_update/unit_update_columns.hpp"
#include "library/services/journal_columns.hpp"
#include "library/ventilation_steam/steam_columns.hpp"
#include "library/ventilation_steam/steam_variant.hpp"
#include "library/ventilation_steam/ventilation_columns.hpp"
#include "library/ventilation_steam/ventilation_parameters.hpp"
#include "library/ventilation_steam/ventilation_variant.hpp"

namespace kalvik::contract {
namespace {

// The verbs that describe an access; each Access built below carries one of them.
constexpr const char* kReads = "reads";
constexpr const char* kAppends = "appends rows";
constexpr const char* kWritesBack = "reads and writes back in place";
constexpr const char* kRuns = "runs";

// Turns any array or list of names, such as a row type's kNames, into a Names vector in the same
// order.
template <class List>
Names names(const List& list) {
    return Names(std::begin(list), std::end(list));
}

// Keeps, in order, the names of all that are not in left; used to drop the T12 columns from a
// ventilation result when its rules do not write them.
Names without(const Names& all, std::span<const std::string_view> left) {
    Names kept;
    for (const std::string& name : all)
        if (std::find(left.begin(), left.end(), name) == left.end()) kept.push_back(name);
    return kept;
}

// Adds a name once, keeping the order of first appearance.
void addOnce(Names& list, std::string_view name) {
    // An empty name from a variant adds nothing, and a name already listed keeps its first
    // position.
    if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end())
        list.emplace_back(name);
}

// Every combination of the variant arguments a calculation takes: `План` 0, positive and
// negative, `Дог` "Дог" or not, `Пл_Сн` "СНиП" or not.
constexpr int16_t kPlans[] = {0, 1, -1};
// Consumption tries 3 × 2 × 2 = 12 combinations of these; ventilation and steam ignore `Пл_Сн` and
// try 3 × 2 = 6.
constexpr std::string_view kContracts[] = {"", "Дог"};
constexpr std::string_view kNormPlans[] = {"", "СНиП"};

// Builds one consumption revision's contract. The loops gather, per kind, every distinct table or
// procedure any combination chooses. They also note whether any combination reads the climate
// table rather than a climate procedure.
Calculation consumption(std::string name, const consumption::RevisionTraits& traits) {
    using namespace consumption;
    Names main, hours, outages, sums, flushings, climateProcedures;
    bool climateTable = false;
    for (int16_t plan : kPlans)
        for (std::string_view dog : kContracts)
            for (std::string_view plSn : kNormPlans) {
                const RunVariant v = chooseVariant(traits, plan, dog, plSn);
                addOnce(main, v.mainTable);
                addOnce(hours, v.hoursTable);
                addOnce(outages, v.outagesProcedure);
                addOnce(sums, v.ventilationSumsProcedure);
                addOnce(flushings, v.flushingsProcedure);
                // The climate table becomes a flag rather than an entry of climateProcedures,
                // because its access lists a single column under a different condition.
                if (v.climateSource == kClimateTable) {
                    climateTable = true;
                } else {
                    addOnce(climateProcedures, v.climateSource);
                }
            }
    const char* byVariant = "one by `План`, `Дог` and `Пл_Сн`";
    Calculation c{std::move(name), {}};
    c.accesses.push_back({{std::string(kSourceProcedure)}, kReads, names(SourceRow::kNames), ""});
    c.accesses.push_back({outages, kReads, names(OutageRow::kNames), byVariant});
    c.accesses.push_back({sums, kReads, names(VentilationSumRow::kNames), byVariant});
    c.accesses.push_back(
        {{std::string(kLongOutagesProcedure)}, kReads, names(LongOutageRow::kNames), ""});
    c.accesses.push_back({flushings, kReads, names(FlushingRow::kNames), byVariant});
    // Climate accesses appear only for revisions whose traits have a climate row; the table access
    // also needs at least one combination that chose it.
    if (traits.climateRow) {
        c.accesses.push_back({climateProcedures, kReads, names(ClimateRow::kNames),
                              "one by `Дог` and `Пл_Сн` when `План` is positive"});
        if (climateTable) {
            c.accesses.push_back({{std::string(kClimateTable)},
                                  kReads,
                                  {std::string(climate::КоэффГВС.name)},
                                  "when `План` is 0 or negative: the row of the month"});
        }
    }
    // The same main-table names serve this read and the append below, so both cover every
    // variant's table.
    if (traits.readsKeyMaximum) {
        c.accesses.push_back({main, kReads, names(KeyMaximumRow::kNames),
                              "its largest value, before the consumers"});
    }
    if (traits.coefficientRow) {
        c.accesses.push_back({{std::string(kCoefficientProcedure)},
                              kWritesBack,
                              names(CoefficientRow::kNames),
                              "the row of each consumer, by `Npotr`"});
    }
    // The main and hours tables are appended whatever the traits; only the reads above depend on
    // them.
    c.accesses.push_back({main, kAppends, names(MainRow::kNames), byVariant});
    c.accesses.push_back({hours, kAppends, names(HoursRow::kNames), byVariant});
    return c;
}

// Builds a ventilation revision's contract from its rules; only plan and contract vary when the
// result tables are collected.
Calculation ventilationRun(std::string name, const ventilation::RunRules& rules) {
    using namespace ventilation;
    Names tables;
    for (int16_t plan : kPlans)
        for (std::string_view dog : kContracts)
            addOnce(tables, resultTable(plan, dog));
    Calculation c{std::move(name), {}};
    c.accesses.push_back({{std::string(kSourceProcedure)}, kReads, names(SourceRow::kNames), ""});
    // Under PlanSetNoneForContract, the outage and long-outage reads carry the note "when `План`
    // is 0", and a separate plan-outage procedure is read otherwise. Any other rule reads them
    // with an empty note.
    const bool planOutages = rules.outages == OutageRule::PlanSetNoneForContract;
    c.accesses.push_back({{std::string(kOutagesProcedure)},
                          kReads,
                          names(OutageRow::kNames),
                          planOutages ? "when `План` is 0" : ""});
    if (planOutages) {
        c.accesses.push_back({{std::string(kPlanOutagesProcedure)},
                              kReads,
                              names(OutageRow::kNames),
                              "when `План` is not 0, the unit as `NN_вент`"});
    }
    c.accesses.push_back({{std::string(kLongOutagesProcedure)},
                          kReads,
                          names(LongOutageRow::kNames),
                          planOutages ? "when `План` is 0" : ""});
    const Names written = names(ResultRow::kNames);
    // Rules without T12 columns list the result columns minus kT12Columns, the rest keeping their
    // order.
    c.accesses.push_back({tables, kAppends,
                          rules.t12Columns ? written : without(written, kT12Columns),
                          "one by `Дог` and `План`"});
    return c;
}

// Steam has one revision, so its name is fixed; each of the six combinations adds its procedure
// and table at most once.
Calculation steamRun() {
    using namespace steam;
    Names procedures, tables;
    for (int16_t plan : kPlans)
        for (std::string_view dog : kContracts) {
            const SteamVariant v = chooseSteamVariant(plan, dog);
            addOnce(procedures, v.procedure);
            addOnce(tables, v.table);
        }
    const char* byVariant = "one by `План` and `Дог`";
    return {"Ras_Potr_Par.Расчет_Пар_ADO",
            {{procedures, kReads, names(SourceRow::kNames), byVariant},
             {tables, kAppends, names(ResultRow::kNames), byVariant}}};
}

// These accesses do not vary by argument, and both ventilation methods share the one unit access.
std::vector<Calculation> loadUpdates() {
    using namespace consumer_update;
    const Access units{{std::string(unit_update::kUnitProcedure)},
                       kWritesBack,
                       names(unit_update::UnitRow::kNames),
                       ""};
    const Access sums{{std::string(kSumsProcedure)}, kReads, names(VentSumRow::kNames), ""};
    // Potr.Calc_Potr_13_11_04 runs a fill procedure first and writes back the work table rather
    // than the consumers procedure. It then runs the update procedures after the rows; the
    // trailing booleans set further fields of those two accesses.
    return {
        {"Vent.CalculationVent", {units}},
        {"Vent.CalculationVent_old", {units}},
        {"Potr.Calc_Potr",
         {{{std::string(kConsumersProcedure)}, kWritesBack, names(ConsumerRow::kNames), ""}, sums}},
        {"Potr.Calc_Potr_13_11_04",
         {{{std::string(kFillProcedure)}, kRuns, {}, "first: fills the work table"},
          {{std::string(kWorkTable)}, kWritesBack, names(ConsumerRow::kNames), "", true},
          sums,
          {names(kUpdateProcedures), kRuns, {}, "after the rows", false, true}}},
        {"Poteri_vneshn.Obnovl_mest_Poter",
         {{{std::string(loss_spreading::kProcedure)},
           kWritesBack,
           names(loss_spreading::LocalLossRow::kNames),
           ""}}},
    };
}

}  // namespace

// The five load updates come first, then three ventilation revisions, four consumption revisions
// and steam: thirteen calculations in all.
std::vector<Calculation> calculations() {
    // In the order a billing month runs them, each revision after its method.
    std::vector<Calculation> all = loadUpdates();
    all.push_back(ventilationRun("Ras_Vent.Ras_Calc_Vent", ventilation::kCurrentRules));
    all.push_back(ventilationRun("Ras_Vent.Ras_Calc_Vent_03_01_05", ventilation::k03_01_05Rules));
    all.push_back(ventilationRun("Ras_Vent.Ras_Calc_Vent_23_10_04", ventilation::k23_10_04Rules));
    all.push_back(consumption("Ras_Potr.Ras_Calc_Potr", consumption::kCurrentTraits));
    all.push_back(consumption("Ras_Potr.Ras_Calc_Potr_21_04_08", consumption::k21_04_08Traits));
    all.push_back(consumption("Ras_Potr.Ras_Calc_Potr_23_01_08", consumption::k23_01_08Traits));
    all.push_back(consumption("Ras_Potr.Ras_Calc_Potr_02_01_05", consumption::k02_01_05Traits));
    all.push_back(steamRun());
    return all;
}

// The host procedure is read for its name, login and application, and each line appends one row of
// message and workstation.
std::vector<Access> journal() {
    return {{{std::string(kHostProcedure)},
             kReads,
             {std::string(kHostName), std::string(kHostLogin), std::string(kHostApplication)},
             "for each line"},
            {{std::string(kJournalTable)},
             kAppends,
             {std::string(kJournalMessage), std::string(kJournalWorkstation)},
             "one per line"}};
}

}  // namespace kalvik::contract
