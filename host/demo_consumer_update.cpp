/*
 * Runs the consumer load update of the demonstration in four steps. First comes a revision call
 * that gets the current period's cold-water and outdoor temperatures read from the database. Next,
 * a given heating volume is written for one consumer through a client-side recordset, and the
 * city-wide Calc_Potr call follows. Last, contract local losses are spread. The revision and the
 * volume save both run whatever the other returns. A failed Calc_Potr returns false at once and
 * skips the loss spreading.
 */
#include "host/demo_consumer_update.hpp"

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "host/commands.hpp"
#include "host/variant_text.hpp"
#include "platform/ado/connection.hpp"
#include "platform/ado/recordset.hpp"

namespace host {
namespace {

// The one consumer key whose row is selected and edited, and the value written into its Vот_п
// field.
constexpr int32_t kGivenVolumeConsumer = 113;
constexpr double kGivenVolume = 2.5;

// Consumer 113's given heating volume, edited in a disconnected recordset and saved back by its
// key, as Potr.Save_Rst saves a caller's recordset: an ADO object of the caller cannot pass the
// library's C interface, so the demonstration saves it itself.
bool saveGivenVolume(const std::string& connectionString) {
    auto rs = std::make_shared<ado::Recordset>();
    // A client cursor keeps the fetched rows inside the recordset itself, which is what lets it be
    // detached below and still be edited.
    rs->CursorLocation(ado::adUseClient);
    // Batch-optimistic locking defers the write: the edited value stays in the recordset until
    // UpdateBatch sends it back.
    rs->Open(oleaut::Variant("SELECT \"Npotr\", \"Vот_п\" FROM \"Потребители\" WHERE \"Npotr\" = " +
                             std::to_string(kGivenVolumeConsumer)),
             oleaut::Variant(connectionString), ado::adOpenStatic, ado::adLockBatchOptimistic,
             ado::adCmdText);
    // Detaching makes the recordset disconnected, so the field edit on the next line changes only
    // its local copy.
    rs->ActiveConnection(nullptr);
    rs->Fields("Vот_п").Value(kGivenVolume);
    std::cout << "Consumer " << kGivenVolumeConsumer << " Vот_п = " << kGivenVolume
              << ", saved by its key as Potr.Save_Rst would (its recordset cannot pass the C "
                 "interface)\n";
    // Only reattaching, sending and closing are guarded; an oleaut::Error while opening or editing
    // is not caught here and leaves the function.
    try {
        rs->ActiveConnection(oleaut::Variant(connectionString));
        // adAffectAll sends every pending change in the recordset, which here is the one edited
        // field of the selected row.
        rs->UpdateBatch(ado::adAffectAll);
        rs->Close();
    } catch (const oleaut::Error& e) {
        std::cout << "    error " << e.number() << ": " << e.description() << '\n';
        // A failed save prints the provider's error number and text and yields false, which the
        // caller combines with the other steps' results.
        return false;
    }
    return true;
}

// The revision of 13.11.04 with the current period's cold water and design outdoor temperature.
bool runRevision(const DemoTarget& target) {
    // A connection of its own, used only to read the two period values the revision takes as
    // arguments, and closed before the library call.
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(target.connectionString);
    const auto period = connection->Execute(
        "SELECT \"Тхвот\", \"Тнро_рт\" FROM \"ПериодРасчета\" WHERE \"Текущий\" <> 0 AND "
        "\"План\" = 0");
    // Fields(0) and Fields(1) follow the SELECT order: cold water first, then the design outdoor
    // temperature.
    const double coldWater = oleaut::CDbl(period->Fields(0).Value());
    const double outdoor = oleaut::CDbl(period->Fields(1).Value());
    connection->Close();
    std::cout << "Potr.Calc_Potr_13_11_04, rounded to three decimals, cold water " << coldWater
              << ", outdoor " << outdoor << '\n';
    // The library receives the connection string, the decimals to round to, the two temperatures
    // and a flag at index 4. describe(arguments[4]) prints that flag as it stands after the call.
    std::vector<oleaut::Variant> arguments = {target.connectionString, int16_t{3}, coldWater,
                                              outdoor, true};
    const std::optional<double> seconds =
        timedCall(target, "Potr", "Calc_Potr_13_11_04", arguments);
    // A failed call yields no elapsed time, and the step returns false without printing counts.
    if (!seconds) return false;
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.2f s", *seconds);
    // The count is the work table's total rows after the call, not a difference from before it.
    std::cout << "    " << tableRows(target.connectionString, "Расчет_Потреб_Врем")
              << " consumers updated through the work table, Контр_Обновл "
              << describe(arguments[4]) << ", " << elapsed << '\n';
    return true;
}

// The contract local losses spread over the loads of the consumers that have them.
bool spreadLocalLosses(const DemoTarget& target) {
    std::cout << "Poteri_vneshn.Obnovl_mest_Poter, rounded to six decimals\n";
    // This call rounds to six decimals, where the other calls in the demonstration round to three.
    std::vector<oleaut::Variant> arguments = {target.connectionString, int16_t{6}};
    const std::optional<double> seconds =
        timedCall(target, "Poteri_vneshn", "Obnovl_mest_Poter", arguments);
    if (!seconds) return false;
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.2f s", *seconds);
    // Printed as the total rows of ПотериДоговор after the call.
    std::cout << "    " << tableRows(target.connectionString, "ПотериДоговор")
              << " contracts with local losses, " << elapsed << '\n';
    return true;
}

}  // namespace

bool runConsumerUpdateDemo(const DemoTarget& target) {
    std::cout << "\nConsumer load update Potr:\n";
    // The revision's result is kept in done. The save sits on the left of && so it runs even when
    // the revision failed.
    bool done = runRevision(target);
    done = saveGivenVolume(target.connectionString) && done;
    std::cout << "Potr.Calc_Potr, rounded to three decimals, Санкт-Петербург\n";
    std::vector<oleaut::Variant> arguments = {target.connectionString, int16_t{3},
                                              std::string("Санкт-Петербург"), true};
    const std::optional<double> seconds = timedCall(target, "Potr", "Calc_Potr", arguments);
    // Unlike the two steps above, a failed Calc_Potr returns at once, so spreadLocalLosses never
    // runs.
    if (!seconds) return false;
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.2f s", *seconds);
    std::cout << "    " << tableRows(target.connectionString, "Потребители")
              << " consumers updated, Контр_Обновл " << describe(arguments[3]) << ", " << elapsed
              << '\n';
    // spreadLocalLosses is evaluated first, so it runs whatever done holds; the demo succeeds only
    // if every step did.
    return spreadLocalLosses(target) && done;
}

}  // namespace host
