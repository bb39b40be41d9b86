# One library per module, of one folder or several. Sources are globbed so that
# a new file in a folder needs no CMake edit; CONFIGURE_DEPENDS re-globs on
# every build.
#
#   vandoly_module(engine_core FOLDER engine/core DEPS engine_math)
#   vandoly_module(game FOLDERS game/flow game/ui DEPS engine_ui)
#
# Component types register themselves from static initialisers, which a static
# library link would drop when nothing else in a file is referenced. So each
# module is an object library, and a program links the objects of every module
# it reaches, each exactly once (vandoly_link walks the module dependencies).
function(vandoly_module name)
  cmake_parse_arguments(M "" "FOLDER" "FOLDERS;DEPS" ${ARGN})
  set(sources)
  foreach(folder ${M_FOLDER} ${M_FOLDERS})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${folder_sources})
  endforeach()
  set(modules)
  foreach(dep ${M_DEPS})
    if(TARGET ${dep})
      get_target_property(ours ${dep} VANDOLY_MODULE)
      if(ours)
        list(APPEND modules ${dep})
      endif()
    endif()
  endforeach()
  if(sources)
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  set_target_properties(${name} PROPERTIES VANDOLY_MODULE ON VANDOLY_DEPS "${modules}")
endfunction()

function(vandoly_module_closure out)
  set(seen)
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo lib)
    if(lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    if(TARGET ${lib})
      get_target_property(deps ${lib} VANDOLY_DEPS)
      if(deps)
        list(APPEND todo ${deps})
      endif()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(vandoly_link target)
  vandoly_module_closure(libs ${ARGN})
  target_link_libraries(${target} PRIVATE ${libs})
endfunction()

# One test program per folder of tests/, linking the libraries it exercises.
#   vandoly_test(engine_core FOLDER tests/engine/core LIBS engine_core)
function(vandoly_test name)
  cmake_parse_arguments(T "" "FOLDER" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${T_FOLDER}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  # test_support is a module too: its objects need the modules it stands on.
  vandoly_link(test_${name} ${T_LIBS} test_support)
  target_link_libraries(test_${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE VANDOLY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTIES TIMEOUT 300)
endfunction()
