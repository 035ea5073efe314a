# The module map of the program (docs/ARCHITECTURE.md): which folder of src/ is which module, and
# which modules each one may include. Every source file of src/ is read at configure time; an
# include of a module its own may not reach stops the configuration with a message that names
# the file, the include and the rule it breaks. Each module is also one library, linked only
# to the modules its arrows allow (CMakeLists.txt).

# The module of a path relative to src/, or "" for none.
function(veldo_module_of path out)
    if(path MATCHES "^platform/")
        set(module platform)
    elseif(path MATCHES "^app/gui/kit/")
        set(module kit)
    elseif(path MATCHES "^app/gui/")
        set(module app_gui)
    elseif(path MATCHES "^([a-z]+)/(core|gui)/")
        set(module ${CMAKE_MATCH_1}_${CMAKE_MATCH_2})
    else()
        set(module "")
    endif()
    set(${out} ${module} PARENT_SCOPE)
endfunction()

# The folders of modules, joined by commas ("nothing else" for none).
function(veldo_folders_of modules out)
    set(folders "")
    foreach(module ${modules})
        if(module STREQUAL "kit")
            list(APPEND folders app/gui/kit)
        else()
            string(REGEX REPLACE "_(core|gui)$" "/\\1" folder ${module})
            list(APPEND folders ${folder})
        endif()
    endforeach()
    if(NOT folders)
        set(folders "nothing else")
    endif()
    string(REPLACE ";" ", " folders "${folders}")
    set(${out} "${folders}" PARENT_SCOPE)
endfunction()

# The arrows: the modules each module may include besides itself, and the rule in words.
set(VELDO_ARROWS_platform "")
set(VELDO_RULE_platform "the platform stands on Qt alone and includes no header of the program")
set(VELDO_ARROWS_app_core "")
set(VELDO_RULE_app_core
    "app/core is the bottom of the program: it includes only its own headers")

set(VELDO_ARROWS_stress_core app_core)
set(VELDO_ARROWS_settlement_core stress_core app_core)
set(VELDO_ARROWS_staged_core settlement_core stress_core app_core)
set(VELDO_ARROWS_results_core staged_core settlement_core stress_core app_core)
set(VELDO_ARROWS_editors_core app_core)
set(VELDO_ARROWS_embankment_core app_core)
set(VELDO_ARROWS_foundation_core app_core)
foreach(engine stress settlement staged results editors embankment foundation)
    set(VELDO_RULE_${engine}_core
        "a core folder includes app/core and the engines below its own (stress -> settlement -> staged -> results), never a folder above it nor any gui")
endforeach()

set(VELDO_ARROWS_kit platform app_core)
set(VELDO_RULE_kit
    "the dialog kit serves every subsystem and includes only app/core and the platform; a piece it needs from a subsystem belongs in app/core or is handed to it")

# A subsystem's gui: its own core with the cores that one builds on, the kit and the platform;
# the analysis dialogs also the results core, the records their runs leave.
set(VELDO_GUI_BASE kit platform app_core)
set(VELDO_ARROWS_editors_gui ${VELDO_GUI_BASE} editors_core)
set(VELDO_ARROWS_embankment_gui ${VELDO_GUI_BASE} embankment_core)
set(VELDO_ARROWS_foundation_gui ${VELDO_GUI_BASE} foundation_core)
set(VELDO_ARROWS_stress_gui ${VELDO_GUI_BASE} stress_core results_core)
set(VELDO_ARROWS_settlement_gui ${VELDO_GUI_BASE} settlement_core stress_core results_core)
set(VELDO_ARROWS_staged_gui ${VELDO_GUI_BASE} staged_core settlement_core stress_core
    results_core)
set(VELDO_ARROWS_results_gui ${VELDO_GUI_BASE} results_core staged_core settlement_core
    stress_core)
set(VELDO_ARROWS_app_gui ${VELDO_GUI_BASE})
foreach(sub editors embankment foundation stress settlement staged results)
    set(VELDO_RULE_${sub}_gui
        "a gui includes its own core (with the cores that one builds on), the kit and the platform, and another subsystem's gui only for a dialog it opens")
endforeach()
set(VELDO_RULE_app_gui
    "the main menu includes app/core, the kit and the platform, and the guis of the subsystems only for the dialogs it opens")

# Openers: the guis whose dialogs a gui opens. Such an include names a dialog class header
# (C...Dlg.h) or one of VELDO_OPENER_HEADERS.
set(VELDO_OPENS_app_gui editors_gui embankment_gui foundation_gui stress_gui settlement_gui
    staged_gui results_gui)
set(VELDO_OPENS_embankment_gui editors_gui)
set(VELDO_OPENS_stress_gui results_gui)
set(VELDO_OPENS_settlement_gui staged_gui results_gui)
set(VELDO_OPENS_staged_gui results_gui)
# The main window's view of the report, and the stress dialog's door to its result tables.
set(VELDO_OPENER_HEADERS results/gui/report/CVeldoView.h results/gui/StressResults.h)

# Checks the includes of every file below src/ against the arrows.
function(veldo_check_module_map src_dir)
    file(GLOB_RECURSE files RELATIVE ${src_dir} ${src_dir}/*.h ${src_dir}/*.cpp)
    foreach(file ${files})
        veldo_module_of(${file} from)
        if(NOT from)
            continue()
        endif()
        file(STRINGS ${src_dir}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header
                                 "${line}")
            veldo_module_of(${header} to)
            if(NOT to OR to STREQUAL from)
                continue()
            endif()
            if(to IN_LIST VELDO_ARROWS_${from})
                continue()
            endif()
            if(to IN_LIST VELDO_OPENS_${from})
                get_filename_component(name ${header} NAME)
                if(name MATCHES "^C[A-Za-z0-9]*Dlg\\.h$" OR header IN_LIST VELDO_OPENER_HEADERS)
                    continue()
                endif()
            endif()
            veldo_folders_of("${VELDO_ARROWS_${from}}" allowed)
            if(VELDO_OPENS_${from})
                veldo_folders_of("${VELDO_OPENS_${from}}" opens)
                string(APPEND allowed "; and the dialogs of ${opens}")
            endif()
            veldo_folders_of(${from} from_folder)
            veldo_folders_of(${to} to_folder)
            message(FATAL_ERROR
                "src/${file} includes \"${header}\" (${from_folder} -> ${to_folder}): "
                "${VELDO_RULE_${from}}. ${from_folder} may include ${allowed} (module map, "
                "docs/ARCHITECTURE.md).")
        endforeach()
    endforeach()
endfunction()
