/*
 * Runs the Vent library's two ventilation unit updates in turn. The older one gets the current
 * period's cold-water temperature, read from the database; the newer one gets only the connection
 * string and rounding. The unit count printed is the table's size, read once before both. The
 * second runs even when the first fails, and the result is true only when both succeed.
 */
#include "host/demo_load_update.hpp"

#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include "host/commands.hpp"
#include "platform/ado/recordset.hpp"

namespace host {
namespace {

// `Тхвот` of the current actual period.
double periodColdWater(const std::string& connectionString) {
    // Reads the first field of the first row the query returns.
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(connectionString);
    return oleaut::CDbl(connection
                            ->Execute("SELECT \"Тхвот\" FROM \"ПериодРасчета\" WHERE "
                                      "\"Текущий\" <> 0 AND \"План\" = 0")
                            ->Fields(0)
                            .Value());
}

bool runTimed(const DemoTarget& target, const char* method, std::vector<oleaut::Variant> arguments,
              int32_t units) {
    std::cout << "Vent." << method << '\n';
    const std::optional<double> seconds = timedCall(target, "Vent", method, arguments);
    if (!seconds) return false;
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.2f s", *seconds);
    std::cout << "    " << units << " units updated in ВентУстановки, " << elapsed << '\n';
    return true;
}

}  // namespace

bool runLoadUpdateDemo(const DemoTarget& target) {
    const int32_t units = tableRows(target.connectionString, "ВентУстановки");
    const double coldWater = periodColdWater(target.connectionString);
    std::cout << "\nVentilation unit update Vent, rounded to three decimals, cold water "
              << coldWater << " °C:\n";
    const bool old = runTimed(target, "CalculationVent_old",
                              {target.connectionString, int16_t{3}, coldWater}, units);
    const bool current =
        runTimed(target, "CalculationVent", {target.connectionString, int16_t{3}}, units);
    return old && current;
}

}  // namespace host
