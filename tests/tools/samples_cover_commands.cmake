# Each subcommand that `vexmor --help` lists has a sample invocation in the one
# list of them (vexmor_command_samples in CMakeLists.txt), and each sample
# names such a subcommand: the tests made from that list then reach every one.
#   -DTOOL=path -DCOMMANDS="a|b|c"
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" COMMANDS "${COMMANDS}")
execute_process(COMMAND ${TOOL} --help RESULT_VARIABLE status OUTPUT_VARIABLE help)
if(NOT status EQUAL 0 OR NOT help MATCHES "\nSubcommands:\n")
  message(FATAL_ERROR "vexmor --help (exit status ${status}) lists no subcommands:\n${help}")
endif()
string(REGEX REPLACE "^.*\nSubcommands:\n" "" subcommands "${help}")
string(REGEX MATCHALL "(^|\n)  [a-z][a-z-]*" listed "${subcommands}")
list(TRANSFORM listed REPLACE "^\n?  " "")
set(unsampled ${listed})
list(REMOVE_ITEM unsampled ${COMMANDS})
set(unknown ${COMMANDS})
list(REMOVE_ITEM unknown ${listed})
if(unsampled OR unknown)
  message(FATAL_ERROR "vexmor_command_samples and vexmor --help disagree: commands without a sample: "
                      "[${unsampled}]; samples of no command: [${unknown}]")
endif()
