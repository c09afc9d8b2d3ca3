# The tests that run the native library in a real Java machine.
find_package(Java REQUIRED COMPONENTS Development)
include(UseJava)

set(lib ${PROJECT_BINARY_DIR}/lib)
set(java_tests ${PROJECT_BINARY_DIR}/tests/java)

add_library(zorad-probe SHARED support/JavaProbe.cpp)
target_link_libraries(zorad-probe PRIVATE jni-entry)
set_target_properties(zorad-probe PROPERTIES OUTPUT_NAME zorad LIBRARY_OUTPUT_DIRECTORY ${java_tests})

set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8)
add_jar(test-shell java/shell/zorad/TestShell.java INCLUDE_JARS zorad-java OUTPUT_DIR ${java_tests})
add_jar(incomplete-app java/incomplete/zorad/PlatformServices.java OUTPUT_DIR ${java_tests})

# The sanitizer's runtime must be the first library of a process, and the Java machine was built without it.
if(ZORAD_SANITIZE OR CMAKE_CXX_FLAGS MATCHES "sanitize=address")
    foreach(runtime libasan.so libstdc++.so)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime} OUTPUT_VARIABLE path
            OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(APPEND preload " ${path}")
    endforeach()
endif()

zorad_tests(java drive)
add_dependencies(test-java zorad-native zorad-probe test-shell incomplete-app)
set(class_path ${lib}/zorad.jar:${java_tests}/test-shell.jar)
target_compile_definitions(test-java PRIVATE JAVA="${Java_JAVA_EXECUTABLE}" PRELOAD="${preload}" LIBRARY_DIR="${lib}"
    PROBE_LIBRARY_DIR="${java_tests}" CLASS_PATH="${class_path}"
    INCOMPLETE_CLASS_PATH="${java_tests}/incomplete-app.jar:${class_path}")
