# SPDX-License-Identifier: MIT
# Every command and option qorvanta-cli knows is described in its man page and
# offered by both shell completions, and every search box and alternative
# kind is offered too: a command added without them fails here.
#   cmake -DCLI=path/to/qorvanta-cli -DSOURCE=source-dir -P DocsCoverCommands.cmake

function(help_of out)
  execute_process(COMMAND ${CLI} ${ARGN} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "qorvanta-cli ${ARGN} --help failed: ${status}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The words of the first column of an indented section of a help text.
function(terms_of out text heading)
  string(REGEX MATCH "${heading}:\n(  [^\n]+\n)+" block "${text}")
  string(REGEX MATCHALL "\n  [-a-z]+" found "\n${block}")
  list(TRANSFORM found STRIP)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

file(READ ${SOURCE}/packaging/man/qorvanta-cli.1 man)
file(READ ${SOURCE}/packaging/completion/qorvanta-cli.bash bash)
file(READ ${SOURCE}/packaging/completion/_qorvanta-cli zsh)
set(missing "")
# Notes `what` as missing from `where` unless the variable named `file` matches `pattern`.
function(expect where file pattern what)
  if(NOT "${${file}}" MATCHES "${pattern}")
    set(missing "${missing}\n  ${where}: ${what}" PARENT_SCOPE)
  endif()
endfunction()

help_of(program)
terms_of(commands "${program}" "Commands")
if(NOT commands)
  message(FATAL_ERROR "no commands found in:\n${program}")
endif()
foreach(command ${commands})
  expect("man page" man "\n\\.SS ${command}[ \n]" "command ${command}")
  expect("bash completion" bash "[ \n\"]${command}[ \n\"]" "command ${command}")
  expect("zsh completion" zsh "'${command}:" "command ${command}")
  help_of(help ${command})
  string(REGEX MATCH "\nOptions:\n(  [^\n]+\n)+" options "${help}")
  string(REGEX MATCHALL "--[a-z-]+" options "${options}")
  foreach(option ${options})
    string(REPLACE "-" "\\\\-" roff "${option}")
    expect("man page" man "${roff}[^a-z]" "${command} ${option}")
    expect("bash completion" bash "${option}[^a-z-]" "${command} ${option}")
    expect("zsh completion" zsh "${option}[^a-z-]" "${command} ${option}")
  endforeach()
endforeach()

# The values of BOX and KIND, as their help lists them after the colon.
foreach(pair "search;BOX" "alternatives;KIND")
  list(GET pair 0 command)
  list(GET pair 1 argument)
  help_of(help ${command})
  string(REGEX MATCH "\n  ${argument} +([^\n:]*: )?([^\n]+)" line "${help}")
  string(REPLACE ", " ";" values "${CMAKE_MATCH_2}")
  if(NOT values)
    message(FATAL_ERROR "no values of ${argument} in the help of ${command}")
  endif()
  foreach(value ${values})
    expect("man page" man "\n\\.BR? ${value}[ \n]" "${command} ${value}")
    expect("bash completion" bash "[ \"]${value}[ \n\"]" "${command} ${value}")
    expect("zsh completion" zsh "[( ]${value}[ )]" "${command} ${value}")
  endforeach()
endforeach()

if(missing)
  message(FATAL_ERROR "not documented:${missing}")
endif()
