#pragma once
// The journal's database objects: the procedure that names the connection's host, login and
// application, and the table with the columns a journal row fills.

#include <string_view>

namespace kalvik {

inline constexpr std::string_view kHostProcedure = "pr_Hst_NM";
inline constexpr std::string_view kHostName = "H_Nm";
inline constexpr std::string_view kHostLogin = "SST_US";
inline constexpr std::string_view kHostApplication = "NM_Pril";

inline constexpr std::string_view kJournalTable = "FSB";
inline constexpr std::string_view kJournalMessage = "Имя_Проц_Форм";
inline constexpr std::string_view kJournalWorkstation = "Арм";

}  // namespace kalvik
