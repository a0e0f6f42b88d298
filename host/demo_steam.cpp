/*
 * Runs the steam calculation once for each of three variants, each writing into its own table.
 * Around each call it counts that table's rows and prints the difference, alongside the number of
 * consumers whose PAR field is positive. A failed call makes the result false and moves on to the
 * next variant.
 */
#include "host/demo_steam.hpp"

#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include "host/commands.hpp"
#include "platform/ado/recordset.hpp"
#include "platform/oleaut/datetime.hpp"

namespace host {
namespace {

struct SteamRun {
    const char* variant;
    int16_t plan;
    const char* dog;
    const char* table;
};

// Plan and contract both pass plan 1; they differ only by the Дог text and the table counted.
const SteamRun kRuns[] = {
    {"actual", 0, "", "Res_Potreb_Par"},
    {"plan", 1, "", "Res_Potreb_Par_Plan"},
    {"contract", 1, "Дог", "Res_Potreb_Par_Dog"},
};

int32_t steamConsumers(const std::string& connectionString) {
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(connectionString);
    // count(*) comes back as a variant; CLng turns it into the count printed for every variant.
    return oleaut::CLng(
        connection->Execute("SELECT count(*) FROM \"Потребители\" WHERE \"PAR\" > 0")
            ->Fields(0)
            .Value());
}

}  // namespace

bool runSteamDemo(const DemoTarget& target) {
    const int32_t consumers = steamConsumers(target.connectionString);
    std::cout << "\nSteam calculation Ras_Potr_Par, January 2009, rounded to three decimals:\n";
    bool allDone = true;
    for (const SteamRun& run : kRuns) {
        std::cout << "Ras_Potr_Par.Расчет_Пар_ADO (" << run.variant << ")\n";
        // The library receives the connection string, a zero, three rounding counts of 3, the
        // month's first and last day, the contract text and the plan flag.
        std::vector<oleaut::Variant> arguments = {target.connectionString,
                                                  int16_t{0},
                                                  int16_t{3},
                                                  int16_t{3},
                                                  int16_t{3},
                                                  oleaut::DateSerial(2009, 1, 1),
                                                  oleaut::DateSerial(2009, 1, 31),
                                                  run.dog,
                                                  int16_t{run.plan}};
        // Taken just before the call because the table keeps rows from earlier runs; the printed
        // difference is the rows this call added.
        const int32_t before = tableRows(target.connectionString, run.table);
        const std::optional<double> seconds =
            timedCall(target, "Ras_Potr_Par", "Расчет_Пар_ADO", arguments);
        if (!seconds) {
            allDone = false;
            continue;
        }
        char elapsed[32];
        std::snprintf(elapsed, sizeof elapsed, "%.2f s", *seconds);
        std::cout << "    " << consumers << " consumers, "
                  << tableRows(target.connectionString, run.table) - before << " result rows in "
                  << run.table << ", " << elapsed << "\n";
    }
    return allDone;
}

}  // namespace host
