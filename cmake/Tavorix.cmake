# How every folder becomes a library: the same warnings, one precompiled header, sources found by pattern.

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths in the hash let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor -Woverloaded-virtual
                    $<$<BOOL:${TAVORIX_WERROR}>:-Werror>)
include_directories(${PROJECT_SOURCE_DIR}/src)

# A library that holds nothing but a precompiled header for others to reuse.
function(tavorix_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(CORE_HEADERS <algorithm> <array> <chrono> <deque> <functional> <map> <memory> <optional> <ranges> <span>
    <variant> <vector> <QDateTime> <QDir> <QFile> <QHash> <QObject> <QRegularExpression> <QString> <QStringList>)
set(WIDGET_HEADERS ${CORE_HEADERS} <QAbstractTableModel> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox>
    <QDialog> <QGroupBox> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPlainTextEdit>
    <QPointer> <QPushButton> <QTabWidget> <QTableView> <QTimer> <QToolButton> <QTreeWidget>)
tavorix_precompiled(pch_core HEADERS ${CORE_HEADERS} LINK Qt6::Core)
tavorix_precompiled(pch_widgets HEADERS ${WIDGET_HEADERS} LINK Qt6::Widgets)

# tavorix_library(name [FOLDER dir] [WIDGETS] [MOC] [PUBLIC libs...] [PRIVATE libs...])
# A static library of every source under the folder (by default the current one).
function(tavorix_library name)
    cmake_parse_arguments(ARG "WIDGETS;MOC" "FOLDER" "PUBLIC;PRIVATE" ${ARGN})
    cmake_path(APPEND CMAKE_CURRENT_SOURCE_DIR ${ARG_FOLDER} OUTPUT_VARIABLE folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
    if(ARG_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
endfunction()

# The names of the folders directly under `folder`.
function(tavorix_subfolders result folder)
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
    list(FILTER entries EXCLUDE REGEX "\\.")
    set(${result} ${entries} PARENT_SCOPE)
endfunction()
