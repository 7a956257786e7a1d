# Fills STAGE/Kelbrin, the folder that both the installer and the zip are made
# from: each of PROGRAMS without its symbols (STRIP is the target's strip), and
# LICENCE, when given, as LICENSE.txt so that Windows opens it. The folder is
# made anew, so nothing of an earlier build's stays in it.
set(folder ${STAGE}/Kelbrin)
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
foreach(program IN LISTS PROGRAMS)
  get_filename_component(name ${program} NAME)
  execute_process(COMMAND ${STRIP} --strip-all -o ${folder}/${name} ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(LICENCE)
  file(COPY_FILE ${LICENCE} ${folder}/LICENSE.txt)
endif()
