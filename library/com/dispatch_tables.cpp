/*
 * Builds the dispatch table of each of the ten interfaces, which ComObject's GetIDsOfNames and
 * Invoke look up. Each specialisation fills a function-local static array through KALVIK_METHOD
 * and wraps it in a DispatchTable together with its first dispatch identifier. An entry's
 * identifier is firstDispid plus its index, and Invoke subtracts firstDispid to find the entry
 * again. Every entry must give as many parameter names as its method has parameters, and a name
 * ending in ": interface" is allowed only for an object parameter; both rules are checked at
 * compile time, so a mismatched entry does not build.
 */
#include "library/com/dispatch_tables.hpp"

// Each entry names the method and its parameters; the order is the interface's order, which fixes
// the dispatch identifiers. The parameters' types and directions come from the typed interface.

namespace kalvik {

template <>
const DispatchTable<IVent>& dispatchTable<IVent>() {
    // Function-local statics are initialised once, on the first call, even when callers arrive
    // concurrently.
    static const DispatchMethod<IVent> methods[] = {
        KALVIK_METHOD(IVent, CalculationVent, "ConnString_Fin", "Qpk_znk"),
        KALVIK_METHOD(IVent, CalculationVent_old, "ConnString_Fin", "Qpk_znk", "GorTxv"),
    };
    // The table's span points into the static array, so the array must outlive every lookup. An
    // array local to the function would leave the span dangling.
    static const DispatchTable<IVent> table{kFirstDispid, methods};
    return table;
}

template <>
const DispatchTable<IFiz_par>& dispatchTable<IFiz_par>() {
    static const DispatchMethod<IFiz_par> methods[] = {
        KALVIK_METHOD(IFiz_par, Ivs, "tv"),        KALVIK_METHOD(IFiz_par, Vvs, "tv"),
        KALVIK_METHOD(IFiz_par, Tsp, "pp"),        KALVIK_METHOD(IFiz_par, Isp, "pp"),
        KALVIK_METHOD(IFiz_par, Iv, "PV", "tv"),   KALVIK_METHOD(IFiz_par, Vsp, "pp"),
        KALVIK_METHOD(IFiz_par, Vv, "PV", "tv"),   KALVIK_METHOD(IFiz_par, Muvs, "tv"),
        KALVIK_METHOD(IFiz_par, nu_vozd, "tvozd"), KALVIK_METHOD(IFiz_par, lb_vozd, "tvozd"),
        KALVIK_METHOD(IFiz_par, Pr_vozd, "tvozd"),
    };
    // This table starts one higher, so Ivs is 0x60030001 and Pr_vozd, the eleventh entry, is
    // 0x6003000B.
    static const DispatchTable<IFiz_par> table{kFirstDispid + 1, methods};
    return table;
}

template <>
const DispatchTable<IPotr>& dispatchTable<IPotr>() {
    static const DispatchMethod<IPotr> methods[] = {
        KALVIK_METHOD(IPotr, Calc_Potr, "ConnString_Fin", "Qpk_znk", "Gorod", "Контр_Обновл"),
        KALVIK_METHOD(IPotr, Calc_Potr_13_11_04, "ConnString_Fin", "Qpk_znk", "GorTxv", "GorTnror",
                      "Контр_Обновл"),
        KALVIK_METHOD(IPotr, SQ_Потр_пот, "Подкл_с_потерями", "ДоляПотерьТсетях", "Птпотр_п"),
        KALVIK_METHOD(IPotr, Save_Rst, "Rst: _Recordset", "ConnString_Fin"),
    };
    static const DispatchTable<IPotr> table{kFirstDispid, methods};
    return table;
}

template <>
const DispatchTable<IPoteri_vneshn>& dispatchTable<IPoteri_vneshn>() {
    // With a single entry, only 0x60030000 resolves; any other identifier ends in error 438 from
    // memberNotFound.
    static const DispatchMethod<IPoteri_vneshn> methods[] = {
        KALVIK_METHOD(IPoteri_vneshn, Obnovl_mest_Poter, "ConnString_Fin", "Qpk_znk"),
    };
    static const DispatchTable<IPoteri_vneshn> table{kFirstDispid, methods};
    return table;
}

template <>
const DispatchTable<IOpen_RST>& dispatchTable<IOpen_RST>() {
    // The thirteen entries run from 0x60030000 (LogFileVs_FSB) to 0x6003000C (S_Vs_FSB). These
    // parameter names are the ones callers use for named arguments, such as K_vo, through
    // positionOf.
    static const DispatchMethod<IOpen_RST> methods[] = {
        KALVIK_METHOD(IOpen_RST, LogFileVs_FSB, "ConnString_Fin", "msg", "ARM"),
        KALVIK_METHOD(IOpen_RST, LogFileVs, "ConnString_Fin", "msg"),
        KALVIK_METHOD(IOpen_RST, Open_RST_otkl_proc, "Rst: _Recordset", "ConnString_Fin",
                      "Name_proc", "K_vo"),
        KALVIK_METHOD(IOpen_RST, Open_RST_proc_no_Otkl, "Rst: _Recordset", "ConnString_Fin",
                      "Name_proc", "K_vo"),
        KALVIK_METHOD(IOpen_RST, Open_RST_no_Otkl, "Rst: _Recordset", "ConnString_Fin", "strSQL",
                      "K_vo"),
        KALVIK_METHOD(IOpen_RST, Open_RST_otkl, "Rst: _Recordset", "ConnString_Fin", "strSQL",
                      "K_vo"),
        KALVIK_METHOD(IOpen_RST, Open_RST_otkl_Proc_Prm, "cmd: _Command", "Rst: _Recordset",
                      "ConnString_Fin", "K_vo"),
        KALVIK_METHOD(IOpen_RST, Open_RST_Proc_Prm, "cmd: _Command", "Rst: _Recordset",
                      "ConnString_Fin", "K_vo"),
        KALVIK_METHOD(IOpen_RST, Open_RST_proc, "Rst: _Recordset", "ConnString_Fin", "Name_proc",
                      "K_vo"),
        KALVIK_METHOD(IOpen_RST, Open_RST_otkl_tabl, "Rst: _Recordset", "ConnString_Fin",
                      "Name_tabl", "K_vo"),
        KALVIK_METHOD(IOpen_RST, Open_RST_tabl, "Rst: _Recordset", "ConnString_Fin", "Name_tabl",
                      "K_vo"),
        KALVIK_METHOD(IOpen_RST, Open_RST_otkl_Update, "Rst: _Recordset", "ConnString_Fin"),
        KALVIK_METHOD(IOpen_RST, S_Vs_FSB, "ConnString_Fin", "msg", "ARM", "User", "Parol"),
    };
    static const DispatchTable<IOpen_RST> table{kFirstDispid, methods};
    return table;
}

template <>
const DispatchTable<IPropiss>& dispatchTable<IPropiss>() {
    // The sixteen entries run up to 0x6003000F. Миллиарды is last, after Триллионы, because the
    // order follows the interface and not the size of the unit; moving it would change its
    // identifier.
    static const DispatchMethod<IPropiss> methods[] = {
        KALVIK_METHOD(IPropiss, РабочиеДни, "МояДата", "Выходной"),
        KALVIK_METHOD(IPropiss, КопейкиТекст, "Данн"),
        KALVIK_METHOD(IPropiss, КопейкиТекст_10_11_03, "Данн"),
        KALVIK_METHOD(IPropiss, СумКоп, "Данн"),
        KALVIK_METHOD(IPropiss, Десятки, "Разряд"),
        KALVIK_METHOD(IPropiss, Единицы, "Разряд", "Род"),
        KALVIK_METHOD(IPropiss, Миллионы, "Разряд"),
        KALVIK_METHOD(IPropiss, Рубли, "Разряд"),
        KALVIK_METHOD(IPropiss, Сотни, "Разряд"),
        KALVIK_METHOD(IPropiss, СуммаПрописью, "СуммаСчета"),
        KALVIK_METHOD(IPropiss, Тысячи, "Разряд"),
        KALVIK_METHOD(IPropiss, Коп, "Данн"),
        KALVIK_METHOD(IPropiss, Руб_10_11_03, "Данн"),
        KALVIK_METHOD(IPropiss, Триллионы, "Разряд"),
        KALVIK_METHOD(IPropiss, Proper, "anyValue"),
        KALVIK_METHOD(IPropiss, Миллиарды, "Разряд"),
    };
    static const DispatchTable<IPropiss> table{kFirstDispid, methods};
    return table;
}

template <>
const DispatchTable<IRas_Vent>& dispatchTable<IRas_Vent>() {
    // Two methods take their names from the same parameter list. ФРасчВентТ12 appends a second
    // list after the one used by ФРасчВент_Pr, and each combined list is still checked against its
    // own method's signature.
    static const DispatchMethod<IRas_Vent> methods[] = {
        KALVIK_METHOD(IRas_Vent, Ras_Calc_Vent, "ConnString_Fin", "Okryg", "Qpk_znk", "Q_znk",
                      "G_znk", "Дог", "Нач", "Кон", "План", "tn_t12"),
        KALVIK_METHOD(IRas_Vent, Ras_Calc_Vent_03_01_05,
                      KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(KALVIK_NAME)),
        KALVIK_METHOD(IRas_Vent, Ras_Calc_Vent_23_10_04,
                      KALVIK_RAS_CALC_VENT_03_01_05_PARAMETERS(KALVIK_NAME)),
        KALVIK_METHOD(IRas_Vent, ФРасчВент_Pr, KALVIK_VENT_PR_PARAMETERS(KALVIK_NAME)),
        KALVIK_METHOD(IRas_Vent, ФРасчВентТ12, KALVIK_VENT_PR_PARAMETERS(KALVIK_NAME),
                      KALVIK_VENT_T12_PARAMETERS(KALVIK_NAME)),
    };
    static const DispatchTable<IRas_Vent> table{kFirstDispid, methods};
    return table;
}

template <>
const DispatchTable<IRas_Vrem>& dispatchTable<IRas_Vrem>() {
    // ВремяОтключений is 0x60030000 and Nz_f, the eleventh entry, is 0x6003000A.
    static const DispatchMethod<IRas_Vrem> methods[] = {
        KALVIK_METHOD(IRas_Vrem, ВремяОтключений, "Вр_нед", "Дн_нед", "Нач", "Кон", "Дт_н", "Дт_к",
                      "Дпер_н", "Дпер_к"),
        KALVIK_METHOD(IRas_Vrem, ВремяРаботы, "Вр_нед", "Дн_нед", "Нач", "Кон", "Дпер_н", "Дпер_к"),
        KALVIK_METHOD(IRas_Vrem, РасчВремДлитОткл, "ДлНач", "ДлКон", "Нач", "Кон"),
        KALVIK_METHOD(IRas_Vrem, ДлитНачало, "ДлНач", "Нач"),
        KALVIK_METHOD(IRas_Vrem, ДлитКонец, "ДлНач", "ДлКон", "Кон"),
        KALVIK_METHOD(IRas_Vrem, Час_в_месяц, "Кон"),
        KALVIK_METHOD(IRas_Vrem, ВремяНач, "Vrem"),
        KALVIK_METHOD(IRas_Vrem, ВремяКон, "Vrem"),
        KALVIK_METHOD(IRas_Vrem, ТемперГрафик, "tv", "tn", "tvr", "tnro", "t1r", "t2r", "t3r", "T1",
                      "T2"),
        KALVIK_METHOD(IRas_Vrem, maxF, "x1", "x2"),
        KALVIK_METHOD(IRas_Vrem, Nz_f, "x"),
    };
    static const DispatchTable<IRas_Vrem> table{kFirstDispid, methods};
    return table;
}

template <>
const DispatchTable<IRas_Potr>& dispatchTable<IRas_Potr>() {
    // Ras_Calc_Potr, Ras_Calc_Potr_21_04_08 and Ras_Calc_Potr_23_01_08 share one list of names,
    // while Ras_Calc_Potr_02_01_05 has its own.
    static const DispatchMethod<IRas_Potr> methods[] = {
        KALVIK_METHOD(IRas_Potr, Ras_Calc_Potr, KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_NAME)),
        KALVIK_METHOD(IRas_Potr, Ras_Calc_Potr_02_01_05,
                      KALVIK_RAS_CALC_POTR_02_01_05_PARAMETERS(KALVIK_NAME)),
        KALVIK_METHOD(IRas_Potr, Ras_Calc_Potr_21_04_08,
                      KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_NAME)),
        KALVIK_METHOD(IRas_Potr, Ras_Calc_Potr_23_01_08,
                      KALVIK_RAS_CALC_POTR_PARAMETERS(KALVIK_NAME)),
    };
    static const DispatchTable<IRas_Potr> table{kFirstDispid, methods};
    return table;
}

template <>
const DispatchTable<IRas_Potr_Par>& dispatchTable<IRas_Potr_Par>() {
    // Расчет_Пар_ADO alone answers, at 0x60030000; the parameter order Нач, Кон, Дог differs from
    // Ras_Calc_Vent's Дог, Нач, Кон, so positional callers must follow this entry.
    static const DispatchMethod<IRas_Potr_Par> methods[] = {
        KALVIK_METHOD(IRas_Potr_Par, Расчет_Пар_ADO, "ConnString_Fin", "Okryg", "Qpk_znk", "Q_znk",
                      "G_znk", "Нач", "Кон", "Дог", "План"),
    };
    static const DispatchTable<IRas_Potr_Par> table{kFirstDispid, methods};
    return table;
}

}  // namespace kalvik
