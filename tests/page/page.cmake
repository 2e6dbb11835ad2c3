# The page that runs the WebAssembly programs, in a real browser: both
# programs' exact output and exit status, the page's thread free while they
# run, the focus kept, the status line's room held, the plot's count the
# census's, its scale above its peak and its legend, no request for what is
# not there, a word and nothing dead with scripts off, and the serving
# command first opened as a file, on a phone's screen as on a
# desktop's, with a screenshot of each kept in the scratch space; a program
# asking for a WASI function the page lacks is named. Each fault the check
# can find is shown on a copy of the page with that fault alone.
set(here ${CMAKE_CURRENT_LIST_DIR})

# What the page's terminal shows once `program` ran: the command, then all
# it printed.
function(page_shows program report out_var)
  set(${out_var} "$ ${program}\n${report}" PARENT_SCOPE)
endfunction()
page_shows(sumsample "${SUMS_REPORT_sumsample_${c_library}}" sampler_shown)
page_shows(sumcensus "${SUMS_REPORT_sumcensus}" census_shown)
set(page_check node ${here}/page_check.mjs)
set(chromium TOOL chromium)
sums_test(NAME page_runs_both_programs LABELS page ${chromium}
  COMMAND ${page_check} ${SUMS_PAGE_DIR} ${scratch}/page
  sumsample ${sampler_shown} 0 sumcensus ${census_shown} 0)

set(bad ${scratch}/bad-pages)
sums_test(NAME bad_pages_made LABELS page SETUP bad_pages
  COMMAND sh ${here}/make_bad_pages.sh ${SUMS_PAGE_DIR} ${bad}
  $<TARGET_FILE:asks_the_time_probe> $<TARGET_FILE:endless_probe>)
page_shows(sumcensus "sumcensus asks for wasi_snapshot_preview1.clock_time_get, which this page does not provide\n"
  unprovided_shown)
sums_test(NAME page_names_a_function_it_lacks LABELS page REQUIRES bad_pages ${chromium}
  COMMAND ${page_check} ${bad}/asks-another ${scratch}/page-asks-another sumcensus ${unprovided_shown} none)
sums_rejects_table(LABELS page REQUIRES bad_pages ${chromium} CHECK ${page_check} CASES
  "page_check_rejects_a_page_that_drops_a_line|the page showed for sumcensus:|${bad}/drops-last-line,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_wrong_exit_status|exit status as 1 \\(exit status 1\\), not 0|${bad}/wrong-status,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_page_too_wide_for_a_phone|on a phone's screen, 390 pixels wide, the page reaches|${bad}/too-wide,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_page_without_its_programs|the page did not load its programs|${bad}/no-programs,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_page_that_holds_its_thread|while sumcensus ran, tasks held the page's thread for|${bad}/holds-the-thread,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_page_that_drops_the_focus|after sumcensus ran, the keyboard's focus is on BODY|${bad}/loses-focus,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_status_line_that_moves_the_text|the status line was 0 pixels high before sumcensus ran|${bad}/status-grows,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_page_that_asks_for_an_icon|the page asked for /favicon.ico, which is not there|${bad}/asks-an-icon,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_page_that_says_nothing_without_scripts|with scripts off, the page does not say what it needs|${bad}/says-nothing,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_page_that_hides_the_serving_command|opened as a file, the page does not give the command|${bad}/hides-command,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_plot_that_marks_another_count|the plot marks [0-9]+ triples, not the ${SUMS_CENSUS_VALID} that sumcensus printed|${bad}/marks-300,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_plot_without_a_scale|the plot has no scale for its counts|${bad}/no-scale,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_peak_that_touches_the_frame|the plot's peak reaches .* from its frame's top|${bad}/peak-touches,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_plot_without_a_legend|no legend names the marked part's colour|${bad}/no-legend,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_page_that_shows_dead_parts_without_scripts|with scripts off, the page shows what only its scripts make work: |${bad}/shows-dead,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_advice_after_the_browsers_error|says what the browser said before the command that serves it|${bad}/advice-last,${scratch}/bad-page,sumcensus,${census_shown},0"
  "page_check_rejects_a_page_without_the_button|the page has no button for sumother|${SUMS_PAGE_DIR},${scratch}/bad-page,sumother,${census_shown},0")
sums_rejects_table(LABELS page REQUIRES bad_pages ${chromium} CHECK env SUMS_PAGE_SECONDS=2 ${page_check} CASES
  "page_check_rejects_a_program_that_never_ends|the page did not show how sumcensus ended within 2 s|${bad}/endless,${scratch}/bad-page,sumcensus,${census_shown},0")
sums_rejects_table(LABELS page CHECK env SUMS_CHROMIUM=${scratch}/no-such-chromium ${page_check} CASES
  "page_check_rejects_a_browser_that_does_not_start|no-such-chromium did not start|${SUMS_PAGE_DIR},${scratch}/bad-page,sumcensus,${census_shown},0")
