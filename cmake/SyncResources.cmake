# cmake -DSOURCE=<dir> -DDEST=<dir> -P SyncResources.cmake
# Mirrors SOURCE into DEST: copies every file and removes files DEST holds that
# SOURCE no longer has (a deleted pattern must not linger in a build). DEST's
# fonts/ (from the system package) and locale/ (the catalogues msgfmt compiles
# from po/) are filled by other steps and kept.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE wanted RELATIVE ${SOURCE} ${SOURCE}/*)
file(GLOB_RECURSE present RELATIVE ${DEST} ${DEST}/*)
foreach(file ${present})
  if(NOT file IN_LIST wanted AND NOT file MATCHES "^(fonts|locale)/")
    file(REMOVE ${DEST}/${file})
  endif()
endforeach()
file(COPY ${SOURCE}/ DESTINATION ${DEST})
