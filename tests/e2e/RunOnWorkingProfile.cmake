# Runs a UI script on a fresh state folder whose working profile is the
# profile of an interchange file, as a user who imported it and chose it:
#   cmake -DLAYORIA=EXE -DSTATE=DIR -DPROFILE=FILE -DNAME=NAME -DLOCALE=CODE -DSCRIPT=FILE -P RunOnWorkingProfile.cmake
file(REMOVE_RECURSE ${STATE})
foreach(step "profiles;import;${PROFILE}" "profiles;use;${NAME}" "--locale;${LOCALE};run;${SCRIPT}")
  execute_process(COMMAND ${LAYORIA} --session ${STATE} ${step} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " shown "${step}")
    message(FATAL_ERROR "layoria ${shown} failed (${result})")
  endif()
endforeach()
