/* The library's C interface from C: every class called with values of every type, in/out
 * arguments, named arguments, failures with their numbers and texts, and the type information.
 * Built as C11 with every warning an error; prints each failed check and exits 1 if any. */

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "kalvik.h"

static int failures = 0;

/* Each failed check anywhere in the three groups adds one here; main turns any nonzero count into
   exit status 1. */
#define CHECK(condition)                                                          \
    do {                                                                          \
        if (!(condition)) {                                                       \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                           \
        }                                                                         \
    } while (0)

/* Whether two values are the same type and value (a Single within 1e-4 when tolerant). */
static int same(const kalvik_value* a, const kalvik_value* b, int tolerant) {
    /* The types must match before any value is compared, so Integer 3 and Double 3.0 count as
       different. */
    if (a->type != b->type) return 0;
    switch (a->type) {
        case KALVIK_EMPTY:
        case KALVIK_NULL:
            return 1;
        case KALVIK_BOOLEAN:
            return (a->u.boolean != 0) == (b->u.boolean != 0);
        case KALVIK_INTEGER:
            return a->u.integer == b->u.integer;
        case KALVIK_LONG:
            return a->u.long_ == b->u.long_;
        case KALVIK_SINGLE:
            /* Tolerance is used only for results. Single 151.07535 matches anything within 1e-4,
               while arguments after a call must match exactly. */
            return tolerant ? fabsf(a->u.single - b->u.single) < 1e-4f
                            : a->u.single == b->u.single;
        case KALVIK_DOUBLE:
            return a->u.double_ == b->u.double_;
        case KALVIK_CURRENCY:
            return a->u.currency == b->u.currency;
        case KALVIK_DATE:
            return a->u.date == b->u.date;
        case KALVIK_STRING:
            /* Both strings must be non-null here; an expected String always has text. */
            return strcmp(a->u.string, b->u.string) == 0;
        default:
            /* Any type not listed above is compared by object pointer, that is, by identity. */
            return a->u.object == b->u.object;
    }
}

/* Fourteen is the most arguments any case passes (Ras_Potr.Ras_Calc_Potr). */
#define MAX_ARGS 14

/* One call: the class and method, the arguments (the last `named` of them named), what the call
 * gives back, and the arguments after it; or the error it fails with. */
typedef struct call_case {
    const char* class_name;
    const char* method;
    int argc;
    kalvik_value args[MAX_ARGS];
    /* Names line up with the final `named` arguments: with argc 2 and named 2, names[0] goes with
       args[0]. */
    int named;
    const char* names[MAX_ARGS];
    /* result and after are read only when error is 0; failing cases leave them zeroed. */
    kalvik_value result;
    kalvik_value after[MAX_ARGS];
    int error;               /* 0: succeeds */
    const char* description; /* of the error */
    const char* source;      /* of the error */
} call_case;

/* Every case gets a fresh object, so no state carries from one case to the next. If the object
   can't be created, that counts as one failure and the call is skipped. */
static void run_case(const call_case* c) {
    kalvik_object* object = NULL;
    kalvik_value args[MAX_ARGS];
    kalvik_value result;
    int i;
    if (kalvik_create(c->class_name, &object) != KALVIK_OK) {
        fprintf(stderr, "%s: not created: %s\n", c->class_name, kalvik_errmsg());
        ++failures;
        return;
    }
    /* The arguments are copied because the call may write back in/out arguments, and the case
       table is const. */
    memcpy(args, c->args, sizeof args);
    const int status = kalvik_call(object, c->method, c->argc, args, c->named, c->names, &result);
    /* A status that differs from the expected one is reported with the library's message, and
       nothing more is checked. */
    if (status != c->error) {
        fprintf(stderr, "%s.%s: status %d (%s), expected %d\n", c->class_name, c->method, status,
                kalvik_errmsg(), c->error);
        ++failures;
    } else if (c->error) {
        /* An expected failure must match in number, description and source, and each is reported
           on its own. */
        CHECK(kalvik_errcode() == c->error);
        if (strcmp(kalvik_errmsg(), c->description) != 0) {
            fprintf(stderr, "%s.%s: \"%s\", expected \"%s\"\n", c->class_name, c->method,
                    kalvik_errmsg(), c->description);
            ++failures;
        }
        /* A refusal made while dispatching, before any class runs (an unknown name or member), has
           an empty source. */
        CHECK(strcmp(kalvik_errsource(), c->source) == 0);
    } else {
        if (!same(&result, &c->result, 1)) {
            fprintf(stderr, "%s.%s: unexpected result\n", c->class_name, c->method);
            ++failures;
        }
        /* Each argument is compared as it stands after the call. An in/out parameter may have
           changed both its type and its value. */
        for (i = 0; i < c->argc; ++i) {
            if (!same(&args[i], &c->after[i], 0)) {
                fprintf(stderr, "%s.%s: argument %d after the call\n", c->class_name, c->method,
                        i + 1);
                ++failures;
            }
        }
    }
    /* The local copies and the result are cleared on every path, releasing whatever the call put
       in them. */
    for (i = 0; i < c->argc; ++i)
        kalvik_value_clear(&args[i]);
    kalvik_value_clear(&result);
    kalvik_release(object);
}

/* This is the message for the connection string "x", which every database case passes first.
   Poteri_vneshn's case prefixes it with the procedure name. */
#define BAD_CONNECTION "malformed connection string \"x\": \"x\" has no \"=\""

static void calls(void) {
    /* 2009-02-01 is OLE date 39845 (2009-01-01 is 39814); 18:00 is 0.75 of a day. */
    const double february = 39845.0;
    /* The largest Currency is INT64_MAX ten-thousandths, which shows that Nz_f returns the full 64
       bits. */
    const int64_t largest = INT64_MAX; /* 922337203685477.5807 */
    /* x and zero are shared by many cases below and are copied into each by value. */
    kalvik_value x = kalvik_string("x");
    kalvik_value zero = kalvik_integer(0);
    /* Each entry is a call_case with its fields in declaration order. The first entry uses the
       qualified name "Kalvik_dll.Ras_Vrem" and the rest use bare class names, so both forms must
       resolve. */
    const call_case cases[] = {
        /* Hours of February 2009: 28 days of 24 hours; the date named, in/out, unchanged. */
        {"Kalvik_dll.Ras_Vrem", "Час_в_месяц", 1, {kalvik_date(february)}, 1, {"Кон"},
         kalvik_long(672), {kalvik_date(february)}, 0, NULL, NULL},
        /* Every type through Nz_f, which gives back what it takes (Null as Integer 0). */
        {"Ras_Vrem", "Nz_f", 1, {kalvik_currency(largest)}, 0, {NULL}, kalvik_currency(largest),
         {kalvik_currency(largest)}, 0, NULL, NULL},
        {"Ras_Vrem", "Nz_f", 1, {kalvik_date(february + 0.75)}, 0, {NULL},
         kalvik_date(february + 0.75), {kalvik_date(february + 0.75)}, 0, NULL, NULL},
        {"Ras_Vrem", "Nz_f", 1, {kalvik_boolean(1)}, 0, {NULL}, kalvik_boolean(1),
         {kalvik_boolean(1)}, 0, NULL, NULL},
        {"Ras_Vrem", "Nz_f", 1, {kalvik_single(1.5f)}, 0, {NULL}, kalvik_single(1.5f),
         {kalvik_single(1.5f)}, 0, NULL, NULL},
        {"Ras_Vrem", "Nz_f", 1, {kalvik_long(100000)}, 0, {NULL}, kalvik_long(100000),
         {kalvik_long(100000)}, 0, NULL, NULL},
        {"Ras_Vrem", "Nz_f", 1, {kalvik_empty()}, 0, {NULL}, kalvik_empty(), {kalvik_empty()}, 0,
         NULL, NULL},
        {"Ras_Vrem", "Nz_f", 1, {kalvik_null()}, 0, {NULL}, kalvik_integer(0), {kalvik_null()}, 0,
         NULL, NULL},
        /* The larger of two, named in reverse order. */
        {"Ras_Vrem", "maxF", 2, {kalvik_integer(3), kalvik_double(2.5)}, 2, {"x2", "x1"},
         kalvik_integer(3), {kalvik_integer(3), kalvik_double(2.5)}, 0, NULL, NULL},
        /* An in/out Double: the caller's Integer comes back as a Double. */
        {"Propiss", "СумКоп", 1, {kalvik_integer(5)}, 0, {NULL}, kalvik_string("5-00"),
         {kalvik_double(5.0)}, 0, NULL, NULL},
        {"Propiss", "СуммаПрописью", 1, {kalvik_currency(1000000)}, 0, {NULL},
         kalvik_string("Сто рублей"), {kalvik_currency(1000000)}, 0, NULL, NULL},
        {"Propiss", "Единицы", 2, {kalvik_long(2), kalvik_string("мужской")}, 0, {NULL},
         kalvik_string("две "), {kalvik_long(2), kalvik_string("мужской")}, 0, NULL, NULL},
        {"Propiss", "Proper", 1, {kalvik_string("иван")}, 0, {NULL}, kalvik_string("ИВАН"),
         {kalvik_string("иван")}, 0, NULL, NULL},
        /* Water enthalpy at 150 °C. */
        {"Fiz_par", "Ivs", 1, {kalvik_integer(150)}, 0, {NULL}, kalvik_single(151.07535f),
         {kalvik_integer(150)}, 0, NULL, NULL},
        /* The database classes: each reaches its connection, which fails. */
        {"Vent", "CalculationVent", 2, {x, zero}, 0, {NULL}, {0}, {{0}}, 3709, BAD_CONNECTION,
         "ADODB.Connection"},
        {"Potr", "Calc_Potr", 4, {x, zero, x, kalvik_empty()}, 0, {NULL}, {0}, {{0}}, 3709,
         BAD_CONNECTION, "ADODB.Connection"},
        {"Poteri_vneshn", "Obnovl_mest_Poter", 2, {x, zero}, 0, {NULL}, {0}, {{0}}, 3709,
         "procedure pr_Dog_Obnovl_Potr_Poteri_Out: " BAD_CONNECTION, "ADODB.Connection"},
        {"Open_RST", "LogFileVs_FSB", 3, {x, x, x}, 0, {NULL}, {0}, {{0}}, 3709, BAD_CONNECTION,
         "ADODB.Connection"},
        {"Ras_Vent", "Ras_Calc_Vent", 10,
         {x, zero, zero, zero, zero, kalvik_empty(), kalvik_date(february),
          kalvik_date(february + 27), zero, zero},
         0, {NULL}, {0}, {{0}}, 3709, BAD_CONNECTION, "ADODB.Connection"},
        {"Ras_Potr_Par", "Расчет_Пар_ADO", 9,
         {x, zero, zero, zero, zero, kalvik_date(february), kalvik_date(february + 27),
          kalvik_empty(), zero},
         0, {NULL}, {0}, {{0}}, 3709, BAD_CONNECTION, "ADODB.Connection"},
        /* January 2009 with named arguments in their own order. */
        {"Ras_Potr", "Ras_Calc_Potr", 14,
         {x, kalvik_date(39845.0 - 1), kalvik_date(39814.0), zero, zero, zero, zero, zero,
          kalvik_empty(), kalvik_empty(), kalvik_double(0.18), kalvik_double(0.05), zero, zero},
         13,
         {"Кон", "Нач", "Okryg", "Qpk_znk", "Q_znk", "G_znk", "План", "Дог", "Пл_Сн", "D_NDS_p",
          "D_Cpec_N_p", "Ras_GVS", "tn_t12"},
         {0}, {{0}}, 3709, BAD_CONNECTION, "ADODB.Connection"},
        /* Refusals naming the parameter. */
        {"Ras_Potr_Par", "Расчет_Пар_ADO", 9,
         {x, zero, zero, zero, zero, kalvik_string("Дог"), kalvik_date(february), kalvik_empty(),
          zero},
         0, {NULL}, {0}, {{0}}, 13,
         "Ras_Potr_Par.Расчет_Пар_ADO argument 6 (Нач, DATE): Type mismatch",
         "Kalvik_dll.Ras_Potr_Par"},
        {"Ras_Vrem", "maxF", 2, {zero, zero}, 2, {"x1", "x3"}, {0}, {{0}}, 448,
         "Named argument not found: maxF has no parameter x3", ""},
        {"Ras_Vrem", "maxF", 1, {zero}, 1, {"x2"}, {0}, {{0}}, 449,
         "Argument not optional: Ras_Vrem.maxF argument 1 (x1, VARIANT)", "Kalvik_dll.Ras_Vrem"},
        {"Ras_Vrem", "Nothing", 0, {{0}}, 0, {NULL}, {0}, {{0}}, 438,
         "Object doesn't support this property or method: Nothing", ""},
    };
    size_t i;
    /* Dividing the sizes counts the entries, so cases can be added without a separate count. */
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        run_case(&cases[i]);
}

/* Checks reference counting, creation by name and by CLSID, and when the module allows unloading. */
static void objects_and_factories(void) {
    kalvik_object* object = NULL;
    kalvik_object* factory = NULL;
    kalvik_object* made = NULL;
    /* Ras_Potr's CLSID and IClassFactory's identifier, in written order. */
    const kalvik_guid clsid = {{0xA2, 0xB8, 0xDA, 0x77, 0x1A, 0x05, 0x43, 0x19, 0x8F, 0x8C, 0xB1,
                                0x72, 0x22, 0x05, 0x77, 0xC6}};
    const kalvik_guid factory_iid = {{0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    /* A name that isn't a class fails with 429 and leaves the output pointer NULL. */
    CHECK(kalvik_create("Kalvik_dll.Nothing", &object) == 429);
    CHECK(object == NULL);
    CHECK(strcmp(kalvik_errmsg(),
                 "ActiveX component can't create object: Kalvik_dll.Nothing is not a class of "
                 "Kalvik_dll") == 0);
    /* A class can also be created from its CLSID written in braces. */
    CHECK(kalvik_create("{A2B8DA77-1A05-4319-8F8C-B172220577C6}", &object) == KALVIK_OK);
    /* addref returns the same pointer, so the two releases below balance the create and the
       addref. */
    CHECK(kalvik_addref(object) == object);
    kalvik_release(object);
    kalvik_release(object);

    /* The factory comes from the exported entry point, given the class and the factory interface
       identifiers above. */
    CHECK(DllGetClassObject(&clsid, &factory_iid, &factory) == KALVIK_S_OK);
    CHECK(kalvik_factory_lock(factory, 1) == KALVIK_OK);
    /* While the factory is locked the module must refuse to unload, even though only the factory
       is alive. */
    CHECK(DllCanUnloadNow() == KALVIK_S_FALSE);
    CHECK(kalvik_factory_lock(factory, 0) == KALVIK_OK);
    CHECK(kalvik_factory_create(factory, &made) == KALVIK_OK);
    /* After the unlock, the factory and the object it made still keep the module loaded. */
    CHECK(DllCanUnloadNow() == KALVIK_S_FALSE);
    kalvik_release(made);
    kalvik_release(factory);
    /* Unloading is allowed only once the made object and the factory are both released. */
    CHECK(DllCanUnloadNow() == KALVIK_S_OK);
}

/* Reads the type information of two classes: interface flags and version, method and parameter
   metadata, and the library's class and alias tables. */
static void type_information(void) {
    kalvik_object* object = NULL;
    const kalvik_interface_info* info;
    const kalvik_method_info* method;
    CHECK(kalvik_create("Ras_Potr", &object) == KALVIK_OK);
    info = kalvik_type_information(object);
    CHECK(info != NULL);
    /* The null guard keeps a missing info from being dereferenced; CHECK above has already counted
       that failure. */
    if (info) {
        CHECK(strcmp(info->name, "_Ras_Potr") == 0);
        CHECK(info->version_major == 1 && info->version_minor == 1);
        CHECK(info->flags == (KALVIK_TYPEFLAG_HIDDEN | KALVIK_TYPEFLAG_DUAL |
                              KALVIK_TYPEFLAG_NONEXTENSIBLE | KALVIK_TYPEFLAG_OLEAUTOMATION));
        CHECK(info->method_count == 4);
        /* Methods are indexed in interface order. Index 1 is Ras_Calc_Potr_02_01_05, whose
           sixteenth parameter (index 15) is an in-only DATE. */
        method = &info->methods[1];
        CHECK(strcmp(method->name, "Ras_Calc_Potr_02_01_05") == 0);
        CHECK(method->dispid == 0x60030001);
        CHECK(method->param_count == 19);
        CHECK(strcmp(method->params[15].name, "Нач") == 0);
        CHECK(method->params[15].type.type == KALVIK_DATE);
        CHECK(strcmp(method->params[15].type.name, "DATE") == 0);
        CHECK(method->params[15].in_out == 0);
        CHECK(method->result.type == KALVIK_EMPTY);
        CHECK(strcmp(info->library->name, "Kalvik_dll") == 0);
        CHECK(info->library->class_count == 10);
        CHECK(info->library->alias_count == 1);
        CHECK(strcmp(info->library->aliases[0].name, "Ras_Potr___v0") == 0);
        /* The alias must point at this very interface record, not at a copy of it. */
        CHECK(info->library->aliases[0].of == info);
    }
    kalvik_release(object);

    CHECK(kalvik_create("Potr", &object) == KALVIK_OK);
    info = kalvik_type_information(object);
    CHECK(info != NULL);
    if (info) {
        method = &info->methods[3]; /* Save_Rst([in, out] _Recordset** Rst, [in] BSTR ...) */
        /* An in/out object parameter reports KALVIK_OBJECT with the pointer type's name and in_out
           set to 1. */
        CHECK(method->params[0].type.type == KALVIK_OBJECT);
        CHECK(strcmp(method->params[0].type.name, "_Recordset*") == 0);
        CHECK(method->params[0].in_out == 1);
        method = &info->methods[2]; /* SQ_Потр_пот(...) result VARIANT */
        CHECK(method->result.type == KALVIK_VARIANT);
        CHECK(strcmp(method->result.name, "VARIANT") == 0);
    }
    kalvik_release(object);
}

int main(void) {
    /* The groups run in order and each counts its own failures; a failure in one doesn't stop the
       others. */
    calls();
    objects_and_factories();
    type_information();
    if (failures) fprintf(stderr, "%d checks failed\n", failures);
    /* Exit status 0 means every check passed, and 1 means at least one failed. */
    return failures ? 1 : 0;
}
