/*
 * Runs the SQL files of demo/ on a connection by role. roleOf classifies a file by its name alone,
 * and runFiles executes each file of one role as a text command with the given bindings.
 * writeSchema creates the procedures table first, then runs the table files, then the procedures
 * files.
 */
#include "demo/schema.hpp"

#include <filesystem>
#include <string>

#include "platform/ado/command.hpp"
#include "platform/oleaut/error.hpp"

namespace kalvik::demo {

Role roleOf(const DemoFile& file) {
    const std::string name = std::filesystem::path(file.path).filename().string();
    if (name == "procedures.sql") return Role::Procedures;
    if (name == "data.sql") return Role::Data;
    // Any name starting with generate counts, so generate.sql and generate_big.sql are both
    // generators, and every other name falls to Tables.
    if (name.starts_with("generate")) return Role::Generator;
    return Role::Tables;
}

void runFiles(ado::Connection& connection, Role role, const std::vector<ado::Binding>& bindings) {
    for (const DemoFile& file : demoFiles()) {
        if (roleOf(file) != role) continue;
        try {
            ado::Command command;
            command.ActiveConnection(connection.shared_from_this());
            command.CommandType(ado::adCmdText);
            command.CommandText(std::string(file.text));
            // A timeout of 0 lets a long file such as a generator run without a time limit.
            command.CommandTimeout(0);
            for (const ado::Binding& binding : bindings) {
                command.Parameters().Append(command.CreateParameter(
                    binding.name, ado::adVariant, ado::adParamInput, 0, binding.value));
            }
            command.Execute(nullptr, ado::adExecuteNoRecords);
        } catch (const oleaut::Error& e) {
            // The error is rethrown with the file's demo/ path as context.
            throw e.withContext("demo/" + std::string(file.path));
        }
    }
}

void writeSchema(ado::Connection& connection) {
    connection.Execute(std::string(kProceduresTable), nullptr,
                       ado::adCmdText | ado::adExecuteNoRecords);
    for (Role role : {Role::Tables, Role::Procedures})
        runFiles(connection, role, {});
}

}  // namespace kalvik::demo
