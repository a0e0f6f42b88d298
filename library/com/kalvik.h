/*
 * kalvik.h: the C interface of the Kalvik library (libkalvik.so).
 *
 * Any language that can call C creates the library's classes and calls their methods through
 * these functions, as a scripting client does through a class's dispatch interface:
 *
 *     kalvik_object* vrem = NULL;
 *     kalvik_value args[1] = {kalvik_date(39845.0)};            (2009-02-01)
 *     kalvik_value hours = kalvik_empty();
 *     if (kalvik_create("Kalvik_dll.Ras_Vrem", &vrem) != KALVIK_OK ||
 *         kalvik_call(vrem, "Час_в_месяц", 1, args, 0, NULL, &hours) != KALVIK_OK)
 *         fprintf(stderr, "error %d: %s\n", kalvik_errcode(), kalvik_errmsg());
 *     ...
 *     kalvik_value_clear(&hours);
 *     kalvik_value_clear(&args[0]);
 *     kalvik_release(vrem);
 *
 * Texts are UTF-8, in and out. Objects are opaque handles counted by reference. A function that can
 * fail returns KALVIK_OK (0) or the failure's error number, and keeps the failure (number, source
 * and description) as this thread's last error until the next failure on the thread; a success
 * leaves the last error as it was.
 *
 * Who frees what:
 *   - a kalvik_object* that a function hands out holds one reference: kalvik_release() it;
 *   - a kalvik_value that a function fills (the result and every argument of kalvik_call) owns its
 *     text or object: kalvik_value_clear() it;
 *   - texts the caller passes in stay the caller's; the library copies what it keeps;
 *   - type information and the last error's texts belong to the library (see each function).
 *
 * Objects carry no state between calls, and each object is called on the thread that made it
 * (the library's classes are apartment-threaded).
 */
#ifndef KALVIK_H
#define KALVIK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define KALVIK_API __attribute__((visibility("default")))
#else
#define KALVIK_API
#endif

#define KALVIK_OK 0

/* The automation types, by their VARTYPE numbers. KALVIK_VARIANT appears only in type
 * information, for a parameter or value that takes any type. */
typedef enum kalvik_type {
    KALVIK_EMPTY = 0,
    KALVIK_NULL = 1,
    KALVIK_INTEGER = 2,  /* 16-bit signed: short */
    KALVIK_LONG = 3,     /* 32-bit signed: long */
    KALVIK_SINGLE = 4,   /* float */
    KALVIK_DOUBLE = 5,   /* double */
    KALVIK_CURRENCY = 6, /* CY: a 64-bit integer scaled by 10,000 */
    KALVIK_DATE = 7,     /* DATE: days since 30 December 1899, the time as the fraction */
    KALVIK_STRING = 8,   /* BSTR: UTF-8 text */
    KALVIK_OBJECT = 9,   /* an object */
    KALVIK_BOOLEAN = 11,
    KALVIK_VARIANT = 12
} kalvik_type;

typedef struct kalvik_object kalvik_object;

/* A value of one of the types above; `type` says which member holds it. */
typedef struct kalvik_value {
    int type; /* a kalvik_type */
    union {
        int boolean;      /* KALVIK_BOOLEAN: 0 false, anything else true */
        int16_t integer;  /* KALVIK_INTEGER */
        int32_t long_;    /* KALVIK_LONG */
        float single;     /* KALVIK_SINGLE */
        double double_;   /* KALVIK_DOUBLE */
        int64_t currency; /* KALVIK_CURRENCY: the amount times 10,000 (1.5 is 15000) */
        double date;      /* KALVIK_DATE */
        const char* string; /* KALVIK_STRING: NUL-terminated UTF-8 */
        kalvik_object* object; /* KALVIK_OBJECT; NULL is Nothing */
    } u;
} kalvik_value;

/* Values to pass in; a string is borrowed, never freed by the library. */
static inline kalvik_value kalvik_empty(void) {
    kalvik_value v = {KALVIK_EMPTY, {.long_ = 0}};
    return v;
}
static inline kalvik_value kalvik_null(void) {
    kalvik_value v = {KALVIK_NULL, {.long_ = 0}};
    return v;
}
static inline kalvik_value kalvik_boolean(int value) {
    kalvik_value v = {KALVIK_BOOLEAN, {.boolean = value != 0}};
    return v;
}
static inline kalvik_value kalvik_integer(int16_t value) {
    kalvik_value v = {KALVIK_INTEGER, {.integer = value}};
    return v;
}
static inline kalvik_value kalvik_long(int32_t value) {
    kalvik_value v = {KALVIK_LONG, {.long_ = value}};
    return v;
}
static inline kalvik_value kalvik_single(float value) {
    kalvik_value v = {KALVIK_SINGLE, {.single = value}};
    return v;
}
static inline kalvik_value kalvik_double(double value) {
    kalvik_value v = {KALVIK_DOUBLE, {.double_ = value}};
    return v;
}
/* scaled: the amount times 10,000. */
static inline kalvik_value kalvik_currency(int64_t scaled) {
    kalvik_value v = {KALVIK_CURRENCY, {.currency = scaled}};
    return v;
}
static inline kalvik_value kalvik_date(double ole_date) {
    kalvik_value v = {KALVIK_DATE, {.date = ole_date}};
    return v;
}
static inline kalvik_value kalvik_string(const char* utf8) {
    kalvik_value v = {KALVIK_STRING, {.string = utf8}};
    return v;
}
static inline kalvik_value kalvik_object_value(kalvik_object* object) {
    kalvik_value v = {KALVIK_OBJECT, {.object = object}};
    return v;
}

/* Frees what a value the library filled owns (its text, its object reference) and leaves it
 * Empty. Only for values the library filled: never for one that holds the caller's own text. */
KALVIK_API void kalvik_value_clear(kalvik_value* value);

/* ---- Objects ---- */

/* A new object of the class named by its class identifier ("Kalvik_dll.Ras_Potr"), its bare
 * name ("Ras_Potr", any letter case) or its CLSID ("{A2B8DA77-1A05-4319-8F8C-B172220577C6}").
 * *object gets one reference (kalvik_release it); NULL on failure. Error 429 names a class the
 * library does not have. */
KALVIK_API int kalvik_create(const char* class_name, kalvik_object** object);

/* One reference more to the object; returns it. */
KALVIK_API kalvik_object* kalvik_addref(kalvik_object* object);
/* One reference less; the last one frees the object. NULL is allowed. */
KALVIK_API void kalvik_release(kalvik_object* object);

/* Calls the method by name (any letter case). args holds argc arguments: first the positional
 * ones in parameter order, then named_count named ones whose parameter names are names[0..]
 * (the last named_count arguments, in any order). The value of a function goes to *result (Empty
 * for a procedure).
 *
 * Each argument is passed by reference, as a scripting client passes its variables: the method may
 * change an in/out argument. On return, whether the call succeeded or not, every args[i] and
 * *result hold values the library filled: an in/out argument its value after the call, an in
 * argument a copy of what was passed. kalvik_value_clear() each of them (the caller's own texts and
 * objects passed in stay the caller's).
 *
 * Refused before the method runs, each naming the parameter: an unknown method (438), an unknown
 * parameter name (448 "Named argument not found"), a parameter given neither by position nor by
 * name (449 "Argument not optional"), a parameter given twice or too many arguments (450), an
 * argument that does not convert to its parameter's type (13 "Type mismatch", 6, 94), a text that
 * is not UTF-8 (5).
 *
 * Methods with object parameters (_Recordset: the opening methods of Open_RST,
 * Open_RST_otkl_Update and Potr.Save_Rst; _Command: Open_RST_otkl_Proc_Prm and Open_RST_Proc_Prm)
 * need the caller's ADO objects, which this interface cannot make: called through it they fail
 * with error 13 (or, given Nothing, with the error of the method using no object). Every other
 * method of the ten classes can be called. */
KALVIK_API int kalvik_call(kalvik_object* object, const char* method, int argc, kalvik_value* args,
                           int named_count, const char* const* names, kalvik_value* result);

/* ---- The last error of this thread ---- */

/* Its number (0 while no call on this thread has failed). */
KALVIK_API int kalvik_errcode(void);
/* Its description and its source ("Kalvik_dll.Ras_Potr", "ADODB.Connection", ...); "" when none.
 * The texts are the library's, valid until the next failure on this thread. */
KALVIK_API const char* kalvik_errmsg(void);
KALVIK_API const char* kalvik_errsource(void);

/* ---- Type information ---- */

/* A parameter or value type: its kalvik_type and its name as an interface definition writes it
 * ("BSTR", "short", "long", "float", "double", "DATE", "CY", "VARIANT", "_Recordset*"). */
typedef struct kalvik_type_info {
    int type; /* a kalvik_type; KALVIK_EMPTY for a method without a value */
    const char* name; /* "" for a method without a value */
} kalvik_type_info;

typedef struct kalvik_param_info {
    const char* name;
    kalvik_type_info type;
    int in_out; /* 1: in/out, passed by reference; 0: in, passed by value */
} kalvik_param_info;

typedef struct kalvik_method_info {
    const char* name;
    int32_t dispid;
    int param_count;
    const kalvik_param_info* params;
    kalvik_type_info result; /* the [out, retval] value */
} kalvik_method_info;

typedef struct kalvik_guid {
    unsigned char bytes[16]; /* the 32 hex digits of "{XXXXXXXX-XXXX-...}" in written order */
} kalvik_guid;

typedef struct kalvik_library_info kalvik_library_info;

/* Interface flags. */
#define KALVIK_TYPEFLAG_HIDDEN 0x10
#define KALVIK_TYPEFLAG_DUAL 0x40
#define KALVIK_TYPEFLAG_NONEXTENSIBLE 0x80
#define KALVIK_TYPEFLAG_OLEAUTOMATION 0x100

typedef struct kalvik_interface_info {
    const char* name; /* "_Ras_Potr" */
    kalvik_guid iid;
    uint16_t version_major;
    uint16_t version_minor;
    uint32_t flags;
    int method_count;
    const kalvik_method_info* methods; /* in interface order */
    const kalvik_library_info* library;
} kalvik_interface_info;

typedef struct kalvik_class_info {
    const char* name; /* "Ras_Potr" */
    kalvik_guid clsid;
    uint16_t version_major;
    uint16_t version_minor;
    const kalvik_interface_info* default_interface;
} kalvik_class_info;

typedef struct kalvik_alias_info {
    const char* name; /* "Ras_Potr___v0" */
    kalvik_guid iid;
    uint16_t version_major;
    uint16_t version_minor;
    uint32_t flags;
    const kalvik_interface_info* of;
} kalvik_alias_info;

struct kalvik_library_info {
    const char* name; /* "Kalvik_dll" */
    kalvik_guid libid;
    uint16_t version_major;
    uint16_t version_minor;
    int import_count;
    const char* const* imports; /* the type libraries it references */
    int class_count;
    const kalvik_class_info* classes;
    int alias_count;
    const kalvik_alias_info* aliases;
};

/* The description of the object's interface, with every method and parameter, and through its
 * `library` the whole type library. It belongs to the library and stays valid while the library
 * is loaded; NULL (with the last error set) on failure. */
KALVIK_API const kalvik_interface_info* kalvik_type_information(kalvik_object* object);

/* ---- The in-process server's entry points ---- */

/* Statuses of the entry points (HRESULT). */
#define KALVIK_S_OK 0
#define KALVIK_S_FALSE 1

/* Registers the ten classes in the registry file ($KALVIK_REGISTRY, else
 * ${XDG_CONFIG_HOME:-~/.config}/kalvik/registry) as served by this library file; a failure's
 * error is this thread's last error. */
KALVIK_API int32_t DllRegisterServer(void);
KALVIK_API int32_t DllUnregisterServer(void);
/* The class factory of the class clsid, as an object: *factory gets one reference (kalvik_release
 * it). iid is IClassFactory's or IUnknown's identifier. */
KALVIK_API int32_t DllGetClassObject(const kalvik_guid* clsid, const kalvik_guid* iid,
                                     kalvik_object** factory);
/* KALVIK_S_OK when no object and no lock of the library remains, else KALVIK_S_FALSE. */
KALVIK_API int32_t DllCanUnloadNow(void);

/* A new object of the factory's class: *object gets one reference (kalvik_release it). */
KALVIK_API int kalvik_factory_create(kalvik_object* factory, kalvik_object** object);
/* Keeps the library loaded while locked (lock non-zero), or lets it go. */
KALVIK_API int kalvik_factory_lock(kalvik_object* factory, int lock);

#ifdef __cplusplus
}
#endif

#endif /* KALVIK_H */
