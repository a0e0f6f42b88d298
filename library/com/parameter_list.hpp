#pragma once
// A parameter list written once as X(TYPE, NAME) entries, for methods that share it: the same list
// declares the parameters, passes them on, and names them in a dispatch entry.
//
//     #define KALVIK_SUM_PARAMETERS(X) X(double, a), X(double, b)
//     double Sum(KALVIK_SUM_PARAMETERS(KALVIK_DECLARE));  // double Sum(double a, double b)

#define KALVIK_DECLARE(Type, Name) Type Name
#define KALVIK_PASS(Type, Name) Name
#define KALVIK_NAME(Type, Name) #Name
