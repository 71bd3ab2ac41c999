# cairo for the sample world's drawing layer (tools/art), seen by the writers in tools/ only.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
target_link_libraries(qv_tools PRIVATE PkgConfig::CAIRO)
