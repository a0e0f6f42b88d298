/*
 * Keeps one process-wide log of executed Jet SQL texts, created on first use.
 */
#include "platform/dao/database_test_seam.hpp"

namespace dao {

oleaut::RecordedTexts& executedTexts() {
    static oleaut::RecordedTexts texts;
    return texts;
}

void recordExecuted(const std::string& text) {
    executedTexts().record(text);
}

}  // namespace dao
