# Fills STAGE/Kelbrin, the folder that both the installer and the zip are made
# from: each of PROGRAMS without its symbols (STRIP is the target's strip) and,
# when SIGN is given, signed by it (the osslsigncode command line before -in);
# LICENCE, when given, as LICENSE.txt so that Windows opens it. The folder is
# made anew, so nothing of an earlier build's stays in it. Every file gets the
# same modes and the time EPOCH (seconds since 1970, UTC), whatever the umask and
# the clock: the installer's cabinet takes the files' times from the disk.
set(folder ${STAGE}/Kelbrin)
# strip writes the time it runs into a PE header unless it is given this one.
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
foreach(program IN LISTS PROGRAMS)
  get_filename_component(name ${program} NAME)
  if(SIGN)
    # Signed before packaging, so the installer and the zip hold signed programs.
    execute_process(COMMAND ${STRIP} --strip-all -o ${STAGE}/${name} ${program} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${SIGN} -in ${STAGE}/${name} -out ${folder}/${name}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${STAGE}/${name})
  else()
    execute_process(COMMAND ${STRIP} --strip-all -o ${folder}/${name} ${program} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(CHMOD ${folder}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                           WORLD_READ WORLD_EXECUTE)
endforeach()
if(LICENCE)
  file(COPY_FILE ${LICENCE} ${folder}/LICENSE.txt)
  file(CHMOD ${folder}/LICENSE.txt PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
file(GLOB staged ${folder}/*)
execute_process(COMMAND touch --date=@${EPOCH} ${staged} COMMAND_ERROR_IS_FATAL ANY)
