# A scenario folder's runner arguments: `args` from its args file, and
# `plan_args` (--plan plan.txt) when its plan is not empty.
file(STRINGS ${DIR}/args args_text)
separate_arguments(args UNIX_COMMAND "${args_text}")
set(plan_args)
if(EXISTS ${DIR}/plan.txt)
  file(READ ${DIR}/plan.txt plan)
  string(STRIP "${plan}" plan)
  if(NOT plan STREQUAL "")
    set(plan_args --plan ${DIR}/plan.txt)
  endif()
endif()
