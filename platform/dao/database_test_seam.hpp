#pragma once
// The database's test seam: the Jet SQL texts run through Database::Execute while a log is kept,
// in order, for the tests. Nothing is kept while no log is.

#include <string>

#include "platform/oleaut/recorded_texts_seam.hpp"
#include "platform/test_seams.hpp"

namespace dao {

[[nodiscard]] oleaut::RecordedTexts& executedTexts();

// Records a text run, when a log is kept.
#if KALVIK_TEST_SEAMS
void recordExecuted(const std::string& text);
#else
inline void recordExecuted(const std::string&) {}
#endif

class ExecuteLog : public oleaut::KeptLog {
  public:
    ExecuteLog() : KeptLog(executedTexts()) {}
};

}  // namespace dao
