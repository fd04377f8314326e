# Checks the program's import table: every library it names is one that Windows
# maps from its own folders whatever lies beside the program. Those are the known
# DLLs (the same on Windows 7 to 11), and the common controls, which the
# program's manifest binds to the side-by-side store.
cmake_policy(SET CMP0057 NEW)
set(allowed
  advapi32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll
  shell32.dll shlwapi.dll user32.dll ws2_32.dll psapi.dll
  comctl32.dll)
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${EXE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
list(LENGTH lines count)
if(count EQUAL 0)
  message(FATAL_ERROR "no imports found in ${EXE}")
endif()
set(bad)
foreach(line IN LISTS lines)
  string(REPLACE "DLL Name: " "" name "${line}")
  string(STRIP "${name}" name)
  string(TOLOWER "${name}" lower)
  if(NOT lower IN_LIST allowed)
    list(APPEND bad ${name})
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "imports libraries that are searched for beside the program: ${bad}")
endif()
message(STATUS "${count} imported libraries, all from the system")
