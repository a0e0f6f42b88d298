// The kalvik command's view of the type library, and calls with named arguments.

#include <gtest/gtest.h>

#include "tests/host/kalvik_command.hpp"

namespace {

using kalvik_host_test::Expected;
using kalvik_host_test::KalvikCommand;
using kalvik_host_test::Outcome;

// Each case runs the kalvik command with its words and looks for every fragment in standard
// output, in the listed order with any text between them; the typelib case with a class name and
// the call case with only a class both print that one class's interface.
TEST_F(KalvikCommand, TypeLibraryAndMethodListsAreInterfaceDefinitions) {
    // The classes must be registered before any listing; ASSERT ends the test here, so a failed
    // registration is reported once rather than as a failure of every case.
    ASSERT_EQ(run({"register"}).status, 0);
    const struct {
        std::vector<std::string> words;
        std::vector<std::string> lines;  // each found in the output, in this order
    } cases[] = {
        {{"typelib"},
         {"[\n  uuid(C5347967-9617-47D9-B556-EB53C351AD57),\n  version(1.1)\n]\n"
          "library Kalvik_dll\n{\n",
          "    [\n      odl,\n      uuid(8E34D676-91B8-429D-9AAD-40A3D9596B0A),\n"
          "      version(1.0),\n      hidden,\n      dual,\n      nonextensible,\n"
          "      oleautomation\n    ]\n    interface _Vent : IDispatch {\n",
          "        [id(0x60030001)] HRESULT CalculationVent_old([in] BSTR ConnString_Fin, "
          "[in] short Qpk_znk, [in] double GorTxv);\n",
          "    coclass Vent {\n        [default] interface _Vent;\n    };\n",
          "        [id(0x60030003)] HRESULT Save_Rst([in, out] _Recordset** Rst, "
          "[in] BSTR ConnString_Fin);\n",
          "        [id(0x60030006)] HRESULT Open_RST_otkl_Proc_Prm([in] _Command* cmd, "
          "[in] _Recordset* Rst, [in] BSTR ConnString_Fin, [in, out] long* K_vo);\n",
          "        [id(0x60030009)] HRESULT СуммаПрописью([in, out] CY* СуммаСчета, "
          "[out, retval] BSTR*);\n",
          "    [\n      uuid(A2B8DA77-1A05-4319-8F8C-B172220577C6),\n      version(1.1)\n    ]\n"
          "    coclass Ras_Potr {\n",
          "    typedef [uuid(AE8B69AF-96E1-44C7-B70A-0893159D58EF), version(1.1), hidden]\n"
          "    _Ras_Potr Ras_Potr___v0;\n};\n"}},
        {{"typelib", "Ras_Potr_Par"},
         {"  uuid(706B5294-5B0E-4E68-B287-25393A0023B8),\n",
          "interface _Ras_Potr_Par : IDispatch {\n"
          "    [id(0x60030000)] HRESULT Расчет_Пар_ADO([in] BSTR ConnString_Fin, [in] short "
          "Okryg, [in] short Qpk_znk, [in] short Q_znk, [in] short G_znk, [in] DATE Нач, [in] "
          "DATE Кон, [in] BSTR Дог, [in] short План);\n};\n",
          "coclass Ras_Potr_Par {\n    [default] interface _Ras_Potr_Par;\n};\n"}},
        {{"call", "Kalvik_dll.Fiz_par"},
         {"interface _Fiz_par : IDispatch {\n"
          "    [id(0x60030001)] HRESULT Ivs([in, out] VARIANT* tv, [out, retval] float*);\n",
          "    [id(0x60030008)] HRESULT Muvs([in, out] VARIANT* tv, [out, retval] VARIANT*);\n",
          "    [id(0x6003000b)] HRESULT Pr_vozd([in, out] VARIANT* tvozd, [out, retval] "
          "float*);\n};\n"}},
    };
    for (const auto& c : cases) {
        // Printing the words names the failing case, since the three cases share one loop.
        SCOPED_TRACE(::testing::PrintToString(c.words));
        const Outcome outcome = run(c.words);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        // The search position carries from fragment to fragment, so a fragment that occurs only
        // before the previous match counts as missing.
        size_t at = 0;
        for (const std::string& line : c.lines) {
            at = outcome.out.find(line, at);
            // ASSERT returns from the whole test, so after one missing fragment neither the
            // remaining cases nor the closing check run.
            ASSERT_NE(at, std::string::npos) << line << "\nin:\n" << outcome.out;
        }
    }
    // One class's listing holds no other class.
    EXPECT_EQ(run({"call", "Fiz_par"}).out.find("_Vent"), std::string::npos);
}

// Each case gives the words after "call", then the expected status, output and error text; a word
// of the form name:=value binds that parameter by name, and results list each argument under the
// name it was given.
TEST_F(KalvikCommand, NamedArguments) {
    ASSERT_EQ(run({"register"}).status, 0);
    // The qualified name in the form the conversion error prints it.
    const std::string steam = "Ras_Potr_Par.Расчет_Пар_ADO";
    // Worked case for the type mismatch: after the method name, x, 0, 3, 3 and 3 are arguments 1
    // to 5, so the text Дог is argument 6, the DATE Нач. In the refusals, X2 duplicates x2, so
    // names match regardless of letter case; 448 is an unknown name, 449 a required parameter left
    // out, and 450 a parameter given both by position and by name, given twice by name, or more
    // arguments than parameters.
    const Expected cases[] = {
        // In any order; an in/out one shows under its name. A word that begins with str: is a
        // text.
        {{"Ras_Vrem", "maxF", "x2:=3", "x1:=5"},
         0,
         "result: Double 5\narg x2: Double 3\narg x1: Double 5\n",
         ""},
        {{"Propiss", "СумКоп", "данн:=int:5"}, 0, "result: String 5-00\narg данн: Double 5\n", ""},
        {{"Ras_Vrem", "Nz_f", "str:x:=1"}, 0, "result: String x:=1\narg 1: String x:=1\n", ""},
        {{"Ras_Vrem", "Nz_f", "Data Source=a:=b"},
         0,
         "result: String Data Source=a:=b\narg 1: String Data Source=a:=b\n",
         ""},
        // A conversion failure names the parameter and its type.
        {{"Ras_Potr_Par", "Расчет_Пар_ADO", "x", "0", "3", "3", "3", "Дог", "2009-01-31", "Дог",
          "0"},
         1,
         "",
         "error 13: " + steam + " argument 6 (Нач, DATE): Type mismatch\n"},
        // Refusals, each naming the parameter, before anything runs.
        {{"Ras_Vrem", "maxF", "x1:=1", "x3:=2"},
         1,
         "",
         "error 448: Named argument not found: maxF has no parameter x3\n"},
        {{"Ras_Vrem", "maxF", "x2:=1"},
         1,
         "",
         "error 449: Argument not optional: Ras_Vrem.maxF argument 1 (x1, VARIANT)\n"},
        {{"Ras_Vrem", "maxF", "1", "x1:=2"},
         1,
         "",
         "error 450: Wrong number of arguments or invalid property assignment: Ras_Vrem.maxF "
         "argument 1 (x1, VARIANT) given twice\n"},
        {{"Ras_Vrem", "maxF", "x2:=1", "X2:=2", "x1:=3"},
         1,
         "",
         "error 450: Wrong number of arguments or invalid property assignment: Ras_Vrem.maxF "
         "argument 2 (x2, VARIANT) given twice\n"},
        {{"Ras_Vrem", "maxF", "1", "2", "3", "x1:=4"},
         1,
         "",
         "error 450: Wrong number of arguments or invalid property assignment: Ras_Vrem.maxF "
         "takes 2, given 4: ([in] VARIANT x1, [in] VARIANT x2)\n"},
    };
    // Every case runs as kalvik call followed by its words and is compared with its status, output
    // and error text.
    expectOutcomes({"call"}, cases);
}

}  // namespace
