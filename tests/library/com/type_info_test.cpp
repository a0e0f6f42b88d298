// The type information every class gives through IDispatch, held against the library's interface
// description: each method's dispatch identifier, parameters (name, type, in or in/out) and value.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/com/class_factory.hpp"
#include "platform/com/interfaces.hpp"
#include "tests/library/com/class_rows.hpp"

namespace {

// A method as "Name(param TYPE, param TYPE*) VALUE": a "*" marks an in/out parameter; VALUE is
// the [out, retval] type, absent for a procedure.
struct InterfaceRow {
    // This is the class whose object is created to read this interface's type information.
    const char* clsid;
    const char* name;
    // This is the dispatch identifier of the first method; each later method's identifier is one
    // higher.
    int32_t firstDispid;
    // The methods appear in the order the type information lists them.
    std::vector<std::string> methods;
};

// This parameter list is shared by three Ras_Calc_Potr revisions. It carries its own parentheses,
// so it is appended straight after the method name.
const std::string kRasPotr =
    "(ConnString_Fin BSTR, Okryg short, Qpk_znk short, Q_znk short, G_znk short, Дог BSTR, "
    "Пл_Сн BSTR, D_NDS_p double, D_Cpec_N_p double, Нач DATE, Кон DATE, План short, "
    "Ras_GVS short, tn_t12 short)";
// This parameter list is shared by the two dated Ras_Calc_Vent revisions.
const std::string kRasVentRevision =
    "(ConnString_Fin BSTR, Okryg short, Qpk_znk short, Q_znk short, G_znk short, "
    "GorTnror double, GorTnrvr double, GorTnror_n_ot double, Дог BSTR, Год_Перерасч double, "
    "Месяц_Перерасч double, Нач DATE, Кон DATE, План short)";
// These are twelve in/out parameters without parentheses, so ФРасчВентТ12 can append six more
// before closing the list.
const std::string kVentPr =
    "Qvr VARIANT*, tn VARIANT*, tvn VARIANT*, tnro VARIANT*, tnvr VARIANT*, "
    "tnror_n_ot VARIANT*, TK VARIANT*, tnach VARIANT*, avtvetn VARIANT*, Qvent_Pr VARIANT*, "
    "PAR VARIANT*, Vent_leto VARIANT*";

// The rows follow kClassRows' order, because the library test pairs kInterfaces[i] with coclass i.
// _Fiz_par's methods start one identifier higher than the others.
const InterfaceRow kInterfaces[] = {
    {"{738E20F2-23DF-404A-AAF0-A1FDC7BF28DA}",
     "_Vent",
     0x60030000,
     {"CalculationVent(ConnString_Fin BSTR, Qpk_znk short)",
      "CalculationVent_old(ConnString_Fin BSTR, Qpk_znk short, GorTxv double)"}},
    {"{752E1C20-DACB-4F91-A79D-A5ED93043142}",
     "_Fiz_par",
     0x60030001,
     {"Ivs(tv VARIANT*) float", "Vvs(tv VARIANT*) float", "Tsp(pp VARIANT*) float",
      "Isp(pp VARIANT*) float", "Iv(PV VARIANT*, tv VARIANT*) float", "Vsp(pp VARIANT*) float",
      "Vv(PV VARIANT*, tv VARIANT*) float", "Muvs(tv VARIANT*) VARIANT",
      "nu_vozd(tvozd VARIANT*) float", "lb_vozd(tvozd VARIANT*) float",
      "Pr_vozd(tvozd VARIANT*) float"}},
    {"{91A777E5-670F-406B-9E4D-4E1D43BDEEF8}",
     "_Potr",
     0x60030000,
     {"Calc_Potr(ConnString_Fin BSTR, Qpk_znk short, Gorod BSTR, Контр_Обновл VARIANT*)",
      "Calc_Potr_13_11_04(ConnString_Fin BSTR, Qpk_znk short, GorTxv double, GorTnror double, "
      "Контр_Обновл VARIANT*)",
      "SQ_Потр_пот(Подкл_с_потерями short*, ДоляПотерьТсетях double*, Птпотр_п double*) VARIANT",
      "Save_Rst(Rst _Recordset**, ConnString_Fin BSTR)"}},
    {"{91DBF026-A95D-4FBB-BBD6-80A45EF466DD}",
     "_Poteri_vneshn",
     0x60030000,
     {"Obnovl_mest_Poter(ConnString_Fin BSTR, Qpk_znk short)"}},
    {"{C9FF5B01-FC5C-4FF0-A6F3-90D57D684EB8}",
     "_Open_RST",
     0x60030000,
     {"LogFileVs_FSB(ConnString_Fin BSTR, msg BSTR, ARM BSTR)",
      "LogFileVs(ConnString_Fin BSTR, msg BSTR*)",
      "Open_RST_otkl_proc(Rst _Recordset*, ConnString_Fin BSTR, Name_proc BSTR, K_vo long*)",
      "Open_RST_proc_no_Otkl(Rst _Recordset*, ConnString_Fin BSTR, Name_proc BSTR, K_vo long*)",
      "Open_RST_no_Otkl(Rst _Recordset*, ConnString_Fin BSTR, strSQL BSTR, K_vo long*)",
      "Open_RST_otkl(Rst _Recordset*, ConnString_Fin BSTR, strSQL BSTR, K_vo long*)",
      "Open_RST_otkl_Proc_Prm(cmd _Command*, Rst _Recordset*, ConnString_Fin BSTR, K_vo long*)",
      "Open_RST_Proc_Prm(cmd _Command*, Rst _Recordset*, ConnString_Fin BSTR, K_vo long*)",
      "Open_RST_proc(Rst _Recordset*, ConnString_Fin BSTR, Name_proc BSTR, K_vo long*)",
      "Open_RST_otkl_tabl(Rst _Recordset*, ConnString_Fin BSTR, Name_tabl BSTR, K_vo long*)",
      "Open_RST_tabl(Rst _Recordset*, ConnString_Fin BSTR, Name_tabl BSTR, K_vo long*)",
      "Open_RST_otkl_Update(Rst _Recordset**, ConnString_Fin BSTR)",
      "S_Vs_FSB(ConnString_Fin BSTR, msg BSTR, ARM BSTR, User BSTR, Parol BSTR)"}},
    {"{20AC0CE2-51A3-463A-A450-6C4CC08372EC}",
     "_Propiss",
     0x60030000,
     {"РабочиеДни(МояДата VARIANT, Выходной short) VARIANT", "КопейкиТекст(Данн double*) VARIANT",
      "КопейкиТекст_10_11_03(Данн VARIANT*) VARIANT", "СумКоп(Данн double*) VARIANT",
      "Десятки(Разряд long*) BSTR", "Единицы(Разряд long*, Род BSTR*) BSTR",
      "Миллионы(Разряд long*) BSTR", "Рубли(Разряд long*) BSTR", "Сотни(Разряд long*) BSTR",
      "СуммаПрописью(СуммаСчета CY*) BSTR", "Тысячи(Разряд long*) BSTR",
      "Коп(Данн VARIANT*) VARIANT", "Руб_10_11_03(Данн VARIANT*) VARIANT",
      "Триллионы(Разряд long*) BSTR", "Proper(anyValue VARIANT*) VARIANT",
      "Миллиарды(Разряд long*) BSTR"}},
    {"{A7203511-B69B-4D2D-BE5F-3C806DD5E576}",
     "_Ras_Vent",
     0x60030000,
     {"Ras_Calc_Vent(ConnString_Fin BSTR, Okryg short, Qpk_znk short, Q_znk short, G_znk short, "
      "Дог BSTR, Нач DATE, Кон DATE, План short, tn_t12 short)",
      "Ras_Calc_Vent_03_01_05" + kRasVentRevision, "Ras_Calc_Vent_23_10_04" + kRasVentRevision,
      "ФРасчВент_Pr(" + kVentPr + ") VARIANT",
      "ФРасчВентТ12(" + kVentPr +
          ", Т1 VARIANT*, Т2 VARIANT*, Т1р VARIANT*, Т2р VARIANT*, Т1в VARIANT*, Т2в VARIANT*) "
          "VARIANT"}},
    {"{00600C54-2278-49D6-9D6F-4D95C6AD4EEA}",
     "_Ras_Vrem",
     0x60030000,
     {"ВремяОтключений(Вр_нед VARIANT*, Дн_нед VARIANT*, Нач VARIANT*, Кон VARIANT*, Дт_н DATE*, "
      "Дт_к DATE*, Дпер_н VARIANT*, Дпер_к VARIANT*) VARIANT",
      "ВремяРаботы(Вр_нед VARIANT*, Дн_нед VARIANT*, Нач VARIANT*, Кон VARIANT*, Дпер_н VARIANT*, "
      "Дпер_к VARIANT*) VARIANT",
      "РасчВремДлитОткл(ДлНач VARIANT*, ДлКон VARIANT*, Нач VARIANT*, Кон VARIANT*) VARIANT",
      "ДлитНачало(ДлНач VARIANT*, Нач VARIANT*) VARIANT",
      "ДлитКонец(ДлНач VARIANT*, ДлКон VARIANT*, Кон VARIANT*) VARIANT",
      "Час_в_месяц(Кон DATE*) VARIANT", "ВремяНач(Vrem BSTR*) VARIANT",
      "ВремяКон(Vrem BSTR*) VARIANT",
      "ТемперГрафик(tv VARIANT*, tn VARIANT*, tvr VARIANT*, tnro VARIANT*, t1r VARIANT*, "
      "t2r VARIANT*, t3r VARIANT*, T1 VARIANT*, T2 VARIANT*) VARIANT",
      "maxF(x1 VARIANT, x2 VARIANT) VARIANT", "Nz_f(x VARIANT) VARIANT"}},
    {"{A2B8DA77-1A05-4319-8F8C-B172220577C6}",
     "_Ras_Potr",
     0x60030000,
     {"Ras_Calc_Potr" + kRasPotr,
      "Ras_Calc_Potr_02_01_05(ConnString_Fin BSTR, Okryg short, Qpk_znk short, Q_znk short, "
      "G_znk short, GorTnror double, GorTnrvr double, GorTnror_n_ot double, GorTxv double, "
      "Дог BSTR, Пл_Сн BSTR, Год_Перерасч double, Месяц_Перерасч double, D_NDS_p double, "
      "D_Cpec_N_p double, Нач DATE, Кон DATE, План short, Ras_GVS short)",
      "Ras_Calc_Potr_21_04_08" + kRasPotr, "Ras_Calc_Potr_23_01_08" + kRasPotr}},
    {"{9F9A8C83-50C2-402C-9816-3AB6FFB836A4}",
     "_Ras_Potr_Par",
     0x60030000,
     {"Расчет_Пар_ADO(ConnString_Fin BSTR, Okryg short, Qpk_znk short, Q_znk short, G_znk short, "
      "Нач DATE, Кон DATE, Дог BSTR, План short)"}},
};

// The method in the rows' form, from its description.
std::string written(const com::FuncDesc& function) {
    // Each parameter is rendered as "name TYPE", with a "*" when it is in/out, and a result type
    // follows unless it is empty. For example, Ivs with in/out VARIANT tv and a float result gives
    // "Ivs(tv VARIANT*) float".
    std::string text = std::string(function.name) + "(";
    for (size_t i = 0; i < function.params.size(); ++i) {
        const com::ParamDesc& param = function.params[i];
        // The separator is empty for the first parameter, so commas fall only between parameters.
        text += (i ? ", " : "") + std::string(param.name) + " " + com::typeText(param.type) +
                (param.inOut ? "*" : "");
    }
    text += ")";
    // A procedure's result is VT_EMPTY, so it gets no trailing type, matching the rows' form.
    if (function.result.vt != com::kVtEmpty) text += " " + com::typeText(function.result);
    return text;
}

// The object is created through the class factory, as a client would, and asked for IDispatch.
// EXPECT is used because ASSERT cannot return from a function that has a value; a failure is
// recorded without stopping.
std::shared_ptr<com::IDispatch> create(const char* clsid) {
    std::shared_ptr<com::IUnknown> factory, object;
    EXPECT_EQ(kalvik::getClassObject(com::Guid::parse(clsid), com::kIidIClassFactory, factory),
              com::kOk);
    EXPECT_EQ(
        com::interfaceCast<com::IClassFactory>(factory)->CreateInstance(com::kIidIDispatch, object),
        com::kOk);
    return com::interfaceCast<com::IDispatch>(object);
}

// Each class must expose exactly one type information with its interface's name, the
// dual-automation flags and version 1.0 (1.1 for _Ras_Potr). It must list every method in order
// with consecutive identifiers.
TEST(TypeInfo, EveryClassDescribesItsInterfaceThroughIDispatch) {
    constexpr uint32_t kFlags = com::kTypeFlagHidden | com::kTypeFlagDual |
                                com::kTypeFlagNonExtensible | com::kTypeFlagOleAutomation;
    for (const InterfaceRow& row : kInterfaces) {
        SCOPED_TRACE(row.name);
        const auto object = create(row.clsid);
        uint32_t count = 0;
        ASSERT_EQ(object->GetTypeInfoCount(count), com::kOk);
        EXPECT_EQ(count, 1u);
        const com::InterfaceDesc* info = nullptr;
        // Index 1 is past the single entry and must fail with kBadIndex.
        EXPECT_EQ(object->GetTypeInfo(1, info), com::kBadIndex);
        ASSERT_EQ(object->GetTypeInfo(0, info), com::kOk);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->name, row.name);
        EXPECT_EQ(info->flags, kFlags);
        const bool rasPotr = std::string_view(row.name) == "_Ras_Potr";
        EXPECT_EQ(info->version.major, 1);
        EXPECT_EQ(info->version.minor, rasPotr ? 1 : 0);
        // ASSERT here keeps the loop below from indexing past the functions actually described.
        ASSERT_EQ(info->functions.size(), row.methods.size());
        for (size_t i = 0; i < row.methods.size(); ++i) {
            EXPECT_EQ(written(info->functions[i]), row.methods[i]);
            // For example, _Fiz_par's third method Tsp must be 0x60030001 + 2 = 0x60030003.
            EXPECT_EQ(info->functions[i].dispid, row.firstDispid + static_cast<int32_t>(i));
        }
    }
}

// The interface's description links back to its library: name, identifier, version, the coclasses
// in kClassRows' order with their default interfaces, and one hidden alias of _Ras_Potr.
TEST(TypeInfo, TheLibraryHoldsTheTenClassesAndTheAlias) {
    const auto object = create(kalvik::testing::kClassRows[0].clsid);
    const com::InterfaceDesc* info = nullptr;
    ASSERT_EQ(object->GetTypeInfo(0, info), com::kOk);
    // ASSERT because the next line dereferences the library pointer.
    ASSERT_NE(info->library, nullptr);
    const com::TypeLibDesc& library = *info->library;
    EXPECT_EQ(library.name, "Kalvik_dll");
    EXPECT_EQ(library.libid, com::Guid::parse("{C5347967-9617-47D9-B556-EB53C351AD57}"));
    EXPECT_EQ(library.version.major, 1);
    EXPECT_EQ(library.version.minor, 1);
    // Indexing kInterfaces[i] below relies on the interface rows matching the class rows in count
    // and order.
    ASSERT_EQ(library.coclasses.size(), std::size(kalvik::testing::kClassRows));
    for (size_t i = 0; i < library.coclasses.size(); ++i) {
        const kalvik::testing::ClassRow& row = kalvik::testing::kClassRows[i];
        const com::CoClassDesc& coclass = library.coclasses[i];
        EXPECT_EQ("Kalvik_dll." + std::string(coclass.name), row.identifier);
        EXPECT_EQ(coclass.clsid, com::Guid::parse(row.clsid));
        ASSERT_NE(coclass.defaultInterface, nullptr);
        EXPECT_EQ(coclass.defaultInterface->iid, com::Guid::parse(row.iid));
        EXPECT_EQ(coclass.defaultInterface->name, kInterfaces[i].name);
    }
    ASSERT_EQ(library.aliases.size(), 1u);
    EXPECT_EQ(library.aliases[0].name, "Ras_Potr___v0");
    EXPECT_EQ(library.aliases[0].iid, com::Guid::parse(kalvik::testing::kRasPotrAlias));
    EXPECT_EQ(library.aliases[0].flags, com::kTypeFlagHidden);
    ASSERT_NE(library.aliases[0].of, nullptr);
    EXPECT_EQ(library.aliases[0].of->name, "_Ras_Potr");
}

}  // namespace
