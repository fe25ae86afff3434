# Presses each outside link and games-service widget of the menu in scripted headless runs over one
# data folder. Run 1 (sign-in refused): the links open their addresses through the safe opener, which
# headless only records and logs; the automatic sign-in fails and stops itself for good, and the
# leaderboard button and the player card, pressed while signed out, ask for a sign-in instead of a
# screen. Run 2 (sign-in accepted), the second entry into the menu: the stand-in SDK's interstitial
# covers the menu until its close button is pressed; there is no automatic sign-in any more, so
# pressing the player card is what signs the player in; the leaderboard button then opens the
# leaderboards.
file(REMOVE_RECURSE "${DATA}")

function(run_balsa signin input)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${BALSA} --headless --fixed-frame-rate 60
                          --seconds 5 --scene MENU_SCENE --signin ${signin} --input ${input} --data-dir ${DATA}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "balsa exited with ${status} (a button may be missing or inactive)")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect text)
  string(FIND "${output}" "${text}" at)
  if(at LESS 0)
    message(FATAL_ERROR "missing from the output: ${text}")
  endif()
endfunction()

run_balsa(fail ${SCRIPTS}/menu-links.input)
expect("Application: open URL market://details?id=org.balsa.rcflight")
expect("Application: open URL mailto:support@balsa.example.org?subject=%5BREVIEW%5D%20Balsa%20-%20ANDROID%20GOOGLEPLAY%20-%20")
expect("Application: open URL https://balsa.example.org/privacy")
expect("Application: open URL https://balsa.example.org/games")
string(REGEX MATCHALL "\\[VXSOCIAL\\] Login Failed" failures "${output}")
list(LENGTH failures failureCount)
if(NOT failureCount EQUAL 3)
  message(FATAL_ERROR "expected the automatic sign-in and the two presses to fail (3), got ${failureCount}")
endif()
if(output MATCHES "leaderboard screen")
  message(FATAL_ERROR "a leaderboard screen opened while signed out")
endif()

run_balsa(ok ${SCRIPTS}/menu-signin.input)
if(NOT output MATCHES "signed in as Pilot \\(g:0001\\).*leaderboard screen: all leaderboards")
  message(FATAL_ERROR "the player card did not sign in, or the leaderboards did not open after it")
endif()
