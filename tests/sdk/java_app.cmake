# Gives test_sdk a Java VM, and the classes that stand in for the phone's app.
cmake_path(GET JNI_INCLUDE PARENT_PATH jdk)
find_program(JAVAC javac HINTS ${jdk}/bin REQUIRED)
find_library(JVM jvm HINTS ${jdk}/lib/server REQUIRED)

file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/java/*.java)
set(classes ${CMAKE_CURRENT_BINARY_DIR}/java)
add_custom_command(OUTPUT ${classes}/com/vq/vorn/zv/App.class
                   COMMAND ${JAVAC} -encoding UTF-8 -d ${classes} ${java_sources} DEPENDS ${java_sources} VERBATIM)

target_sources(test_sdk PRIVATE ${classes}/com/vq/vorn/zv/App.class)
target_include_directories(test_sdk SYSTEM PRIVATE ${JNI_INCLUDE} ${JNI_INCLUDE}/linux)
target_link_libraries(test_sdk PRIVATE ${JVM})
