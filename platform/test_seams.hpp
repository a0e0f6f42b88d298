#pragma once
// Test seams: points where a test looks or steps into the code (hooks, listeners, faults). A
// layer's *_seam.cpp files and the sources that reach a seam are built twice (kalvik_test_seams in
// CMakeLists.txt): for the product with KALVIK_TEST_SEAMS 0, where every point the code reaches is
// an inline function that does nothing, so that the product holds no hook and pays nothing for
// one; and for the tests with KALVIK_TEST_SEAMS 1, where those points are the *_seam.cpp functions
// the tests drive.

#ifndef KALVIK_TEST_SEAMS
#error "a source that reaches a test seam is named to kalvik_test_seams in its CMakeLists.txt"
#endif
