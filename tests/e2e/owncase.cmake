# The game's data in any letter case: copies in capitals and in mixed case, and a disc image
# mounted through FUSE (skipped where FUSE is not to be had), each played as an unprivileged user.
if(TARGET qvplay AND TARGET qv-sampleworld)
  foreach(part names disc)
    if(part STREQUAL "names")
      set(name qvplay.CopiesInAnyLetterCasePlayAsTheExactCopy)
    else()
      set(name qvplay.DiscImagePlaysAsTheExactCopy)
    endif()
    add_test(NAME ${name}
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/any_case.sh $<TARGET_FILE:qvplay> $<TARGET_FILE:qv-sampleworld>
        ${CMAKE_CURRENT_BINARY_DIR}/qvplay-any-case-${part} ${part})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
  endforeach()
endif()
