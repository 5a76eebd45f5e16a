# Writes a man page from a program's own --help, so the two never disagree.
#   cmake -DPROGRAM=path -DNAME=name -DSUMMARY=text -DVERSION=x.y.z -DOUTPUT=file [-DSUBCOMMANDS=ON] -P ManPage.cmake
# With SUBCOMMANDS, the help of every command listed under "Commands:" follows.

function(help_of out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} ${ARGN} --help
                  OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGN} --help failed: ${status}")
  endif()
  # roff: a backslash is written \e, and a line may not begin with a dot or quote.
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" text "\n${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

help_of(description)
string(TOUPPER "${NAME}" title)
set(page ".TH ${title} 1 \"\" \"Qorvanta ${VERSION}\" \"User Commands\"\n.SH NAME\n${NAME} \\- ${SUMMARY}\n")
string(APPEND page ".SH DESCRIPTION\n.nf${description}.fi\n")

if(SUBCOMMANDS)
  string(REGEX MATCH "Commands:\n(  [a-z-]+ +[^\n]*\n)+" listed "${description}")
  string(REGEX MATCHALL "\n  [a-z-]+" commands "${listed}")
  string(APPEND page ".SH COMMANDS\n")
  foreach(command ${commands})
    string(STRIP "${command}" command)
    help_of(text ${command})
    string(APPEND page ".SS ${command}\n.nf${text}.fi\n")
  endforeach()
endif()

string(APPEND page ".SH FILES\n.TP\n.I Files/DBI/QVB.Dll\nthe drug database, in the first of: the per-user data folder "
                   "($XDG_DATA_HOME/qorvanta/Files/DBI, else ~/.local/share/qorvanta/Files/DBI), beside the program, "
                   "share/qorvanta\n"
                   ".TP\n.I Files/DBI/QorLists.5F100\nthe class list, beside it\n"
                   ".TP\n.I ~/.local/share/qorvanta/Files/DBI.previous\nthe release that the last install-db replaced; "
                   "rollback-db puts it back\n")
file(WRITE "${OUTPUT}" "${page}")
