# Test seams (platform/test_seams.hpp). A layer's *_seam.cpp files and its sources that reach a
# seam are built apart from the layer's library, twice: for the product, where every seam does
# nothing, and for the tests. A target that links the layer gets the tests' build when its property
# KALVIK_TEST_SEAMS is on (kalvik_test_program), the product's otherwise: the installed library
# and programs hold no test hook.

# kalvik_test_seams(LAYER SOURCE...): SOURCE, relative to the current folder, reaches a seam.
# Called once the layer's sources and libraries are all given.
function(kalvik_test_seams layer)
    get_target_property(sources ${layer} SOURCES)
    set(seams ${sources})
    list(FILTER seams INCLUDE REGEX "_seam\\.cpp$")
    set(reaching)
    foreach(file IN LISTS ARGN)
        set(file "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
        if(NOT file IN_LIST sources)
            message(FATAL_ERROR "kalvik_test_seams: ${file} is not a source of ${layer}")
        endif()
        list(APPEND reaching "${file}")
    endforeach()
    list(REMOVE_ITEM sources ${seams} ${reaching})
    set_property(TARGET ${layer} PROPERTY SOURCES ${sources})

    # Each build compiles as the layer does, against what the layer uses: not against the layer
    # itself, whose link interface names these builds.
    get_target_property(uses ${layer} LINK_LIBRARIES)
    get_target_property(visibility ${layer} CXX_VISIBILITY_PRESET)
    get_target_property(inlinesHidden ${layer} VISIBILITY_INLINES_HIDDEN)
    set(builds tests)
    set(tests_sources ${reaching} ${seams})
    set(tests_on 1)
    set(product_sources ${reaching})
    set(product_on 0)
    if(reaching)
        list(APPEND builds product)
    endif()
    foreach(build IN LISTS builds)
        set(target ${layer}_seams_${build})
        add_library(${target} OBJECT ${${build}_sources})
        target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
        if(uses)
            target_link_libraries(${target} PRIVATE ${uses})
        endif()
        target_compile_definitions(${target} PRIVATE KALVIK_TEST_SEAMS=${${build}_on})
        set_target_properties(${target} PROPERTIES KALVIK_TEST_SEAMS ${${build}_on})
        if(visibility)
            set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET ${visibility})
        endif()
        if(inlinesHidden)
            set_target_properties(${target} PROPERTIES VISIBILITY_INLINES_HIDDEN ${inlinesHidden})
        endif()
    endforeach()
    set(tests_objects "$<TARGET_OBJECTS:${layer}_seams_tests>")
    set(product_objects)
    if(reaching)
        set(product_objects "$<TARGET_OBJECTS:${layer}_seams_product>")
        # Objects named through TARGET_OBJECTS are not built for their users by themselves: the
        # product's come with the layer; the tests' with each test program (kalvik_test_program).
        add_dependencies(${layer} ${layer}_seams_product)
    endif()
    target_link_libraries(${layer} INTERFACE
        "$<IF:$<BOOL:$<TARGET_PROPERTY:KALVIK_TEST_SEAMS>>,${tests_objects},${product_objects}>")
    set_property(GLOBAL APPEND PROPERTY KALVIK_TEST_SEAM_BUILDS ${layer}_seams_tests)
endfunction()

# kalvik_test_program(TARGET): a test program, built with the layers' test seams.
function(kalvik_test_program target)
    get_property(builds GLOBAL PROPERTY KALVIK_TEST_SEAM_BUILDS)
    add_dependencies(${target} ${builds})
    set_target_properties(${target} PROPERTIES KALVIK_TEST_SEAMS ON)
    target_compile_definitions(${target} PRIVATE KALVIK_TEST_SEAMS=1)
endfunction()
