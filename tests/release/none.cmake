# A cross build that makes no release file: its package target says why.
set(here ${CMAKE_CURRENT_LIST_DIR})
sums_test(NAME package_refused_in_cross_build LABELS package SERIAL
  COMMAND bash ${here}/package_refused_check.sh ${PROJECT_SOURCE_DIR} ${checks}/refused "${SUMS_PACKAGE_REFUSAL}"
  ${platform_arguments})
