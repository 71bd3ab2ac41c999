// The one source of qv_test_pch (cmake/QvQuickBuild.cmake), the target that makes the precompiled
// header every test program reuses: the header is what matters, not this file.
