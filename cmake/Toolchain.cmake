set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Records are filled with designated initialisers, which leave out what keeps its default.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC)
add_compile_definitions(QT_NO_KEYWORDS)
add_link_options(LINKER:--as-needed,--gc-sections)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# A target with TENDREL_GNU_LD set is linked by GNU ld.
find_program(MOLD mold)
if(MOLD)
    set(usesMold "$<NOT:$<BOOL:$<TARGET_PROPERTY:TENDREL_GNU_LD>>>")
    add_link_options("$<${usesMold}:-fuse-ld=mold>" "$<$<AND:${usesMold},$<CONFIG:Release>>:LINKER:--icf=safe>")
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Core5Compat DBus Gui Multimedia Network Qml Quick Svg)
find_package(PkgConfig REQUIRED)

# The headers and sources in the folder FOLDER and below it.
function(tendrel_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

set(TENDREL_COMMON_HEADERS
    <QByteArray> <QColor> <QDateTime> <QDir> <QHash> <QImage> <QQuickItem> <QString> <QUrl> <algorithm>
    <any> <array> <chrono> <cmath> <deque> <functional> <map> <memory> <optional>
    <set> <span> <variant> <vector>)
