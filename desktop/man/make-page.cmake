# Run at build time: makes a manual page from a Markdown reference with
# md2man.awk, and compresses it as Debian keeps manual pages.
#
#   cmake -DAWK=... -DGZIP=... -DSCRIPT=md2man.awk -DREFERENCE=story-format.md -DPAGE=out.5[.gz]
#         -DNAME=... -DSECTION=5 -DSUMMARY=... -DSOURCE=... -DDATE=... -DMANUAL=... -P make-page.cmake
get_filename_component(folder "${PAGE}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(plain "${PAGE}")
if(GZIP)
  string(REGEX REPLACE "\\.gz$" "" plain "${PAGE}")
endif()
execute_process(
  COMMAND "${AWK}" -v "name=${NAME}" -v "section=${SECTION}" -v "summary=${SUMMARY}" -v "source=${SOURCE}"
    -v "date=${DATE}" -v "manual=${MANUAL}" -f "${SCRIPT}" "${REFERENCE}"
  OUTPUT_FILE "${plain}.part"
  COMMAND_ERROR_IS_FATAL ANY)
file(RENAME "${plain}.part" "${plain}")
if(GZIP)
  # -n keeps the file's name and time out of the archive: the same reference
  # gives the same page.
  execute_process(COMMAND "${GZIP}" -9 -n -f "${plain}" COMMAND_ERROR_IS_FATAL ANY)
endif()
