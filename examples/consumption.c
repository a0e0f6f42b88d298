/* Runs the consumption calculation of January 2009 on a database through the Kalvik library.
 *
 *     consumption DATABASE
 *
 * Prints the hours of February 2009 on its first line. On a failure prints
 * "error NUMBER: DESCRIPTION" to standard error and exits 1.
 *
 * Build against an install:  gcc -std=c11 -Wall -Werror consumption.c -o consumption \
 *                                $(pkg-config --cflags --libs kalvik)
 */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <kalvik.h>

/* OLE dates: days since 30 December 1899. */
#define JANUARY_1_2009 39814.0
#define JANUARY_31_2009 39844.0
#define FEBRUARY_1_2009 39845.0

static int fail(void) {
    fprintf(stderr, "error %d: %s\n", kalvik_errcode(), kalvik_errmsg());
    return EXIT_FAILURE;
}

/* "Provider=SQLite;Data Source="PATH"", a quote in PATH doubled; free() it. */
static char* connection_string(const char* path) {
    static const char provider[] = "Provider=SQLite;Data Source=\"";
    char* text = malloc(sizeof provider + 2 * strlen(path) + 1);
    char* end;
    if (!text) return NULL;
    end = text + sizeof provider - 1;
    memcpy(text, provider, sizeof provider - 1);
    for (; *path; ++path) {
        if (*path == '"') *end++ = '"';
        *end++ = *path;
    }
    strcpy(end, "\"");
    return text;
}

/* Ras_Vrem.Час_в_месяц: the hours of the month that holds the date. */
static int print_hours(double ole_date) {
    kalvik_object* vrem = NULL;
    kalvik_value args[] = {kalvik_date(ole_date)};
    kalvik_value hours = kalvik_empty();
    int status = kalvik_create("Kalvik_dll.Ras_Vrem", &vrem);
    if (status != KALVIK_OK) return status;
    status = kalvik_call(vrem, "Час_в_месяц", 1, args, 0, NULL, &hours);
    if (status == KALVIK_OK) printf("%d\n", (int)hours.u.long_); /* a Long */
    /* Called, every argument and the result hold values the library filled, success or not. */
    kalvik_value_clear(&args[0]);
    kalvik_value_clear(&hours);
    kalvik_release(vrem);
    return status;
}

/* Ras_Potr.Ras_Calc_Potr: the connection string by position, the rest by name. */
static int calculate(const char* connection) {
    static const char* const names[] = {"Нач",   "Кон",     "Okryg", "Qpk_znk", "Q_znk",
                                        "G_znk", "Дог",     "Пл_Сн", "D_NDS_p", "D_Cpec_N_p",
                                        "План",  "Ras_GVS", "tn_t12"};
    enum { NAMED = sizeof names / sizeof names[0] };
    kalvik_value args[1 + NAMED] = {
        kalvik_string(connection),
        kalvik_date(JANUARY_1_2009),  /* Нач */
        kalvik_date(JANUARY_31_2009), /* Кон */
        kalvik_integer(0),            /* Okryg: round the results */
        kalvik_integer(3),            /* Qpk_znk: decimals of loads */
        kalvik_integer(3),            /* Q_znk: of heat */
        kalvik_integer(3),            /* G_znk: of masses */
        kalvik_string(""),            /* Дог */
        kalvik_string(""),            /* Пл_Сн */
        kalvik_double(0.18),          /* D_NDS_p */
        kalvik_double(0.05),          /* D_Cpec_N_p */
        kalvik_integer(0),            /* План: the actual figures */
        kalvik_integer(0),            /* Ras_GVS */
        kalvik_integer(0),            /* tn_t12 */
    };
    kalvik_object* potr = NULL;
    kalvik_value result = kalvik_empty();
    int i;
    int status = kalvik_create("Kalvik_dll.Ras_Potr", &potr);
    if (status != KALVIK_OK) return status;
    status = kalvik_call(potr, "Ras_Calc_Potr", 1 + NAMED, args, NAMED, names, &result);
    for (i = 0; i < 1 + NAMED; ++i)
        kalvik_value_clear(&args[i]);
    kalvik_value_clear(&result);
    kalvik_release(potr);
    return status;
}

int main(int argc, char** argv) {
    char* connection;
    int status;
    if (argc != 2) {
        fprintf(stderr, "usage: %s DATABASE\n", argv[0]);
        return 2;
    }
    if (print_hours(FEBRUARY_1_2009) != KALVIK_OK) return fail();
    connection = connection_string(argv[1]);
    if (!connection) {
        fputs("out of memory\n", stderr);
        return EXIT_FAILURE;
    }
    status = calculate(connection);
    free(connection);
    return status == KALVIK_OK ? EXIT_SUCCESS : fail();
}
