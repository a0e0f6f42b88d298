// The words of a kalvik call line: the shortest argument word that gives a parameter the same
// value, and a word quoted for the shell.

#include <gtest/gtest.h>

#include "host/call_line.hpp"
#include "host/variant_text.hpp"
#include "platform/oleaut/datetime.hpp"

namespace {

using oleaut::Variant;
using oleaut::VarType;

TEST(CallLine, ArgumentWordIsTheShortestThatGivesTheSameValue) {
    const struct {
        Variant value;
        std::optional<VarType> declared;  // nullopt: a parameter of any type
        const char* word;
    } kCases[] = {
        // A bare number is a Double, which a short or long parameter receives as the same value.
        {Variant(int16_t{3}), VarType::Integer, "3"},
        {Variant(int16_t{-26}), VarType::Integer, "-26"},
        {Variant(int32_t{70000}), VarType::Long, "70000"},
        // A parameter of any type receives the Double itself.
        {Variant(int16_t{3}), std::nullopt, "int:3"},
        {Variant(int32_t{3}), std::nullopt, "long:3"},
        {Variant(oleaut::Currency{12345600}), std::nullopt, "cy:1234.56"},
        {Variant(oleaut::Currency{12345600}), VarType::Currency, "1234.56"},
        {Variant(0.18), std::nullopt, "0.18"},
        {Variant(0.1f), VarType::Single, "0.1"},
        {Variant(0.1f), std::nullopt, "single:0.1"},
        // A short parameter given 70000 overflows either way: the value's own type is kept.
        {Variant(int32_t{70000}), VarType::Integer, "long:70000"},
        {Variant(oleaut::DateSerial(2009, 1, 31)), VarType::Date, "2009-01-31"},
        {Variant(oleaut::DateSerial(2009, 1, 13) + 0.4375), std::nullopt,
         "date:2009-01-13T10:30:00"},
        {Variant(std::string("Санкт-Петербург")), VarType::String, "Санкт-Петербург"},
        {Variant(std::string()), VarType::String, ""},
        // Texts that read as other values.
        {Variant(std::string("null")), VarType::String, "str:null"},
        {Variant(std::string("int:3")), std::nullopt, "str:int:3"},
        {Variant(std::string("3")), std::nullopt, "str:3"},
        {Variant(true), VarType::Boolean, "true"},
        {Variant(), std::nullopt, "empty"},
        {Variant(oleaut::kNull), std::nullopt, "null"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(host::argumentWord(c.value, c.declared), c.word);
    }
}

TEST(CallLine, ShellWordQuotesWhatTheShellWouldRead) {
    const struct {
        const char* text;
        const char* word;
    } kCases[] = {
        {"Ras_Potr", "Ras_Potr"},
        {"-26", "-26"},
        {"Дог", "Дог"},
        {"", "''"},
        {"Provider=SQLite;Data Source=a b.db", "'Provider=SQLite;Data Source=a b.db'"},
        {"it's", "'it'\\''s'"},
        {"$HOME", "'$HOME'"},
        {"*", "'*'"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(host::shellWord(c.text), c.word) << c.text;
}

}  // namespace
