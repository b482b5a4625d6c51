# Run by cpack on the staged tree before the Debian package is made from it.
#
# The changelog names the package's maintainer, whom cpack may be given on its
# command line (-D CPACK_DEBIAN_PACKAGE_MAINTAINER=...), so it is written here
# rather than when the build is configured. The programs lose the sections
# that only say which compiler built them; the build tree's binaries keep
# them, with their debug information.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

# The package's files and archives carry the time of the last commit, unless
# the caller chose a time, so that packing one commit twice gives one package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_TOLVE_GIT)
  execute_process(COMMAND "${CPACK_TOLVE_GIT}" -C "${CPACK_TOLVE_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_result ERROR_QUIET)
  if(git_result EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  endif()
endif()

set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(docs "${staged}/share/doc/${CPACK_PACKAGE_NAME}")

set(TOLVE_PACKAGE_MAINTAINER "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
configure_file("${CPACK_TOLVE_CHANGELOG}" "${docs}/changelog" @ONLY)
# gzip -n keeps the name and time of the file out of the archive, so the
# package does not change with the time it is made.
execute_process(COMMAND "${CPACK_TOLVE_GZIP}" -9 -n -f "${docs}/changelog" COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE staged_files LIST_DIRECTORIES false "${staged}/*")
foreach(file ${staged_files})
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_TOLVE_OBJCOPY}" --remove-section=.comment --remove-section=.note "${file}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
