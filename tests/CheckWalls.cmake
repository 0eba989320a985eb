# The walls between the parts, and patterns that leak or break them.
#   cmake -DROOT=<source dir> -P CheckWalls.cmake      checks the tree
#   cmake -DSELFTEST=<scratch dir> -P CheckWalls.cmake  proves every check fires
# Fails when a source includes across a wall (the plug-in may include only
# host/ and its own folders; the host never includes the plug-in; the SDK
# includes only itself, and its user interface knows no engine; the host's
# core knows none of the subsystems built on it), or when a pattern below is
# found.
set(violations "")

function(check_includes root dir forbidden_regex)
  file(GLOB_RECURSE files ${root}/${dir}/*.h ${root}/${dir}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      if(line MATCHES "${forbidden_regex}")
        file(RELATIVE_PATH rel ${root} ${f})
        list(APPEND violations "include across a wall: ${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

# Lines of |dirs| that match |regex|, reported with |what|.
function(check_lines root dirs regex what)
  foreach(dir ${dirs})
    file(GLOB_RECURSE files ${root}/${dir}/*.h ${root}/${dir}/*.cpp)
    foreach(f ${files})
      file(STRINGS ${f} lines REGEX "${regex}")
      foreach(line ${lines})
        file(RELATIVE_PATH rel ${root} ${f})
        list(APPEND violations "${what}: ${rel}: ${line}")
      endforeach()
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

function(check_tree root)
  check_includes(${root} plugin "\"layoria/")
  check_includes(${root} preflightui "\"layoria/")
  check_includes(${root} layoria "\"(plugin|preflightui)/")
  check_includes(${root} host "\"(layoria|plugin|preflightui)/")
  check_includes(${root} host/ui "\"host/(preflight|package)/")
  check_includes(${root} layoria/core "\"layoria/(ui|doc|layout|preflight|package|platform|gui)/")
  # A Query... function hands its caller a reference; an InterfacePtr built
  # from that result together with an interface ID queries again, and the
  # first reference is never released. Adopt it first, then query.
  check_lines(${root} "host;layoria;plugin;preflightui;tests;bench"
    "InterfacePtr<[^>]+>[ \t]*[A-Za-z0-9_]*[ \t]*[({][ \t]*([A-Za-z0-9_:]+(->|\\.|::))*Query[A-Za-z0-9_]*[ \t]*\\([^;]*\\)[ \t]*,[ \t]*IID_"
    "a Query result queried again (its reference leaks)")
  # The plug-in reaches the host's objects and its own through the interfaces
  # it queries: a cast to a class misses an object that implements the
  # interface without that class.
  check_lines(${root} "plugin;preflightui" "dynamic_cast[ \t]*<"
    "a dynamic_cast in the plug-in (query an interface instead)")
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

if(SELFTEST)
  # One sample per check; each must be reported.
  file(REMOVE_RECURSE ${SELFTEST})
  set(samples
    "plugin/a.cpp|#include \"layoria/core/Boss.h\""
    "preflightui/b.cpp|#include \"layoria/ui/Window.h\""
    "layoria/c.cpp|#include \"preflightui/source/panel/X.h\""
    "host/d.h|#include \"layoria/core/Boss.h\""
    "host/ui/g.h|#include \"host/preflight/IPreflightProgress.h\""
    "layoria/core/h.cpp|#include \"layoria/preflight/PreflightEngine.h\""
    "host/e.h|  InterfacePtr<IDialogDriver> dialogs(QueryUIDriver(), IID_IDIALOGDRIVER)"
    "tests/f.cpp|  InterfacePtr<IFoo> foo(doc->QueryBar(1, 2), IID_IFOO)"
    "preflightui/g.cpp|  if (auto* own = dynamic_cast<Prefs*>(prefs.get())) own->Configure()"
    "plugin/h.cpp|  const auto* node = dynamic_cast <const NodeClass*>(other)")
  foreach(sample ${samples})
    string(REPLACE "|" ";" parts "${sample}")
    list(GET parts 0 path)
    list(GET parts 1 line)
    file(REMOVE_RECURSE ${SELFTEST})
    file(WRITE ${SELFTEST}/${path} "${line}\n")
    set(violations "")
    check_tree(${SELFTEST})
    if(NOT violations)
      message(FATAL_ERROR "The walls check missed ${path}: ${line}")
    endif()
  endforeach()
  # Lines that are fine.
  file(REMOVE_RECURSE ${SELFTEST})
  file(WRITE ${SELFTEST}/host/ok.h "#include \"host/core/InterfacePtr.h\"\n  InterfacePtr<IFoo> a(bar, IID_IFOO);\n  InterfacePtr<IFoo> b(QueryFoo());\n")
  file(WRITE ${SELFTEST}/plugin/ok.cpp "#include \"host/ui/IControlView.h\"\n#include \"plugin/PlugIn.h\"\n  auto* view = static_cast<IControlView*>(QueryView());\n")
  file(WRITE ${SELFTEST}/layoria/ok.cpp "  auto* boss = dynamic_cast<Boss*>(unknown);\n")
  set(violations "")
  check_tree(${SELFTEST})
  if(violations)
    message(FATAL_ERROR "The walls check reports lines that are fine:\n${violations}")
  endif()
  file(REMOVE_RECURSE ${SELFTEST})
  message(STATUS "every walls check fires")
  return()
endif()

check_tree(${ROOT})
if(violations)
  string(REPLACE ";" "\n" text "${violations}")
  message(FATAL_ERROR "The walls do not hold:\n${text}")
endif()
message(STATUS "walls hold")
