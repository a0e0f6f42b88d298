#!/usr/bin/env python3
"""Runs the consumption calculation of January 2009 on a database through the Kalvik library.

    consumption.py DATABASE

Prints the hours of February 2009 on its first line. On a failure prints
"error NUMBER: DESCRIPTION" to standard error and exits 1. The library is the file that
KALVIK_LIBRARY names, else libkalvik.so.1 where the system finds libraries (LD_LIBRARY_PATH, ...).
"""

import ctypes
import datetime
import os
import sys

# The value types of kalvik.h.
EMPTY, INTEGER, LONG, DOUBLE, DATE, STRING = 0, 2, 3, 5, 7, 8
OLE_EPOCH = datetime.date(1899, 12, 30)


class Value(ctypes.Structure):
    """kalvik_value: a type and the member of the union that holds the value."""

    class Union(ctypes.Union):
        _fields_ = [("boolean", ctypes.c_int), ("integer", ctypes.c_int16),
                    ("long_", ctypes.c_int32), ("single", ctypes.c_float),
                    ("double_", ctypes.c_double), ("currency", ctypes.c_int64),
                    ("date", ctypes.c_double), ("string", ctypes.c_char_p),
                    ("object", ctypes.c_void_p)]

    _fields_ = [("type", ctypes.c_int), ("u", Union)]


library = ctypes.CDLL(os.environ.get("KALVIK_LIBRARY") or "libkalvik.so.1")
library.kalvik_create.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_void_p)]
library.kalvik_call.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int,
                                ctypes.POINTER(Value), ctypes.c_int,
                                ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(Value)]
library.kalvik_release.argtypes = [ctypes.c_void_p]
library.kalvik_release.restype = None
library.kalvik_value_clear.argtypes = [ctypes.POINTER(Value)]
library.kalvik_value_clear.restype = None
library.kalvik_errmsg.restype = ctypes.c_char_p


class KalvikError(Exception):
    """The failure of a call: this thread's last error."""

    def __init__(self):
        self.number = library.kalvik_errcode()
        self.description = library.kalvik_errmsg().decode()
        super().__init__(f"error {self.number}: {self.description}")


def to_value(python):
    """A value to pass in: a date, double, short or UTF-8 text (bytes, kept alive by the caller)."""
    if isinstance(python, datetime.date):
        return Value(DATE, Value.Union(date=(python - OLE_EPOCH).days))
    if isinstance(python, float):
        return Value(DOUBLE, Value.Union(double_=python))
    if isinstance(python, int):
        return Value(INTEGER, Value.Union(integer=python))
    return Value(STRING, Value.Union(string=python))


def from_value(value):
    if value.type == INTEGER:
        return value.u.integer
    if value.type == LONG:
        return value.u.long_
    if value.type == DOUBLE:
        return value.u.double_
    if value.type == STRING:
        return value.u.string.decode()
    return None


def call(class_name, method, *positional, **named):
    """Creates the class and calls the method with positional and named arguments; returns the
    method's value."""
    values = [v.encode() if isinstance(v, str) else v for v in (*positional, *named.values())]
    args = (Value * len(values))(*map(to_value, values))
    names = (ctypes.c_char_p * len(named))(*(name.encode() for name in named))
    result = Value()
    obj = ctypes.c_void_p()
    if library.kalvik_create(class_name.encode(), ctypes.byref(obj)) != 0:
        raise KalvikError()
    try:
        if library.kalvik_call(obj, method.encode(), len(args), args, len(named), names,
                               ctypes.byref(result)) != 0:
            raise KalvikError()
        return from_value(result)
    finally:
        # Once called, every argument and the result hold values the library filled.
        for arg in args:
            library.kalvik_value_clear(ctypes.byref(arg))
        library.kalvik_value_clear(ctypes.byref(result))
        library.kalvik_release(obj)


def main(database):
    print(call("Kalvik_dll.Ras_Vrem", "Час_в_месяц", datetime.date(2009, 2, 1)), flush=True)
    connection = 'Provider=SQLite;Data Source="{}"'.format(database.replace('"', '""'))
    call("Kalvik_dll.Ras_Potr", "Ras_Calc_Potr", connection,
         Нач=datetime.date(2009, 1, 1), Кон=datetime.date(2009, 1, 31),
         Okryg=0, Qpk_znk=3, Q_znk=3, G_znk=3, Дог="", Пл_Сн="",
         D_NDS_p=0.18, D_Cpec_N_p=0.05, План=0, Ras_GVS=0, tn_t12=0)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} DATABASE", file=sys.stderr)
        sys.exit(2)
    try:
        main(sys.argv[1])
    except KalvikError as error:
        print(error, file=sys.stderr)
        sys.exit(1)
