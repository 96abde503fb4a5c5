# cmake -DSHIPPED=DIR -DPROGRAM_FOLDER=DIR -DRECORD=FILE -P UpdateProgramFolder.cmake
#
# Brings the files Korvo ships (SHIPPED, the repository's data/) into a program
# folder without overwriting what the user changed there: Preferences rewrite
# conf/compilers.dat and a colour style may be saved under a shipped name. RECORD
# keeps the hash of each file as it was last shipped into the folder; a file still
# holding those bytes is the user's untouched copy and takes the new version, any
# other is the user's own and stays. A folder without a record (an older build)
# counts only files identical to the shipped ones as untouched.

foreach(argument SHIPPED PROGRAM_FOLDER RECORD)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "UpdateProgramFolder.cmake needs -D${argument}=...")
  endif()
endforeach()

set(last_shipped "")
if(EXISTS "${RECORD}")
  file(STRINGS "${RECORD}" last_shipped)
endif()

function(last_shipped_hash relative result)
  set(hash "")
  foreach(line IN LISTS last_shipped)
    if(line MATCHES "^([0-9a-f]+) (.+)$" AND CMAKE_MATCH_2 STREQUAL relative)
      set(hash "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${result} "${hash}" PARENT_SCOPE)
endfunction()

set(record_lines "")
file(GLOB_RECURSE shipped_files RELATIVE "${SHIPPED}" "${SHIPPED}/*")
list(SORT shipped_files)
foreach(relative IN LISTS shipped_files)
  set(source "${SHIPPED}/${relative}")
  set(target "${PROGRAM_FOLDER}/${relative}")
  file(SHA256 "${source}" shipped_hash)
  last_shipped_hash("${relative}" recorded_hash)
  if(EXISTS "${target}")
    file(SHA256 "${target}" present_hash)
  else()
    set(present_hash "")
  endif()

  if(present_hash STREQUAL shipped_hash)
    list(APPEND record_lines "${shipped_hash} ${relative}")
  elseif(present_hash STREQUAL "" OR present_hash STREQUAL recorded_hash)
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${source}" "${target}")
    list(APPEND record_lines "${shipped_hash} ${relative}")
  else()
    message(STATUS "Kept ${relative} in ${PROGRAM_FOLDER}: it was changed there")
    if(NOT recorded_hash STREQUAL "")
      list(APPEND record_lines "${recorded_hash} ${relative}")
    endif()
  endif()
endforeach()

list(JOIN record_lines "\n" record_text)
file(WRITE "${RECORD}.new" "${record_text}\n")
file(RENAME "${RECORD}.new" "${RECORD}")
