find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2 pugixml libcurl)
pkg_check_modules(backend REQUIRED IMPORTED_TARGET sqlite3 libsodium cpp-httplib)

# Without a JDK the library is built without its Java bridge.
find_path(JNI_INCLUDE jni.h HINTS /usr/lib/jvm/default-java/include $ENV{JAVA_HOME}/include)
