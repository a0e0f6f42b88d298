#!/usr/bin/env python3
"""Prints the rows of the consumption results, one line each in key order, every value exactly
(a number by its shortest round-trip text): two databases hold the same results when the outputs
are equal.
    result_rows.py DATABASE
"""
import sqlite3
import sys

TABLES = ("РезультатыПотребитель", "РезультатыПотребитель_Время")
KEY = "NNрасчТепл"

with sqlite3.connect(sys.argv[1]) as database:
    for table in TABLES:
        for row in database.execute(f'SELECT * FROM "{table}" ORDER BY "{KEY}"'):
            print(table, repr(row))
