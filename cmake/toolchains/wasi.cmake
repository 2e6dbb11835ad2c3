# WebAssembly for any WASI runtime (preview 1), built with Debian's clang,
# wasi-libc and libc++ for wasm32. As with musl, only the programs and the
# writer they share are built for the target, each a .wasm linking its C
# library and C++ runtime statically; the harness is a build for this
# machine, as WASI has no processes for it to start, and it runs the
# programs under Node.js's WASI through tests/harness/wasi_run.sh.
set(CMAKE_CXX_COMPILER clang++)
# GoogleTest's project needs a C compiler too.
set(CMAKE_C_COMPILER clang)
# The binary tools of LLVM read WebAssembly objects as well as this
# machine's: the writer's archive needs an index wasm-ld reads.
set(CMAKE_AR /usr/bin/llvm-ar-14)
set(CMAKE_RANLIB /usr/bin/llvm-ranlib-14)
set(CMAKE_NM /usr/bin/llvm-nm-14)
set(CMAKE_STRIP /usr/bin/llvm-strip-14)
set(CMAKE_OBJDUMP /usr/bin/llvm-objdump-14)
set(SUMS_PROGRAMS_C_LIBRARY wasi-libc)
set(SUMS_PROGRAMS_PROCESSOR wasm32)
# What the programs ask of the runtime, and all they may: the binary check
# holds them to it, and the page in page/ provides just these.
set(SUMS_PROGRAMS_IMPORTS wasi_snapshot_preview1.fd_close wasi_snapshot_preview1.fd_fdstat_get
  wasi_snapshot_preview1.fd_seek wasi_snapshot_preview1.fd_write wasi_snapshot_preview1.proc_exit)
set(SUMS_PROGRAMS_LINKAGE wasm)
set(SUMS_PROGRAMS_SUFFIX .wasm)
set(SUMS_PROGRAMS_RUNNER /bin/sh ${CMAKE_CURRENT_LIST_DIR}/../../tests/harness/wasi_run.sh)
# The programs' target differs from the harness's: every flag the build
# probes for is probed for it.
set(SUMS_PROGRAMS_TARGET --target=wasm32-wasi)
set(SUMS_PROGRAMS_COMPILE_OPTIONS ${SUMS_PROGRAMS_TARGET})
set(SUMS_PROGRAMS_LINK_OPTIONS ${SUMS_PROGRAMS_TARGET})
set(SUMS_PACKAGES clang lld-14 llvm-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32
  libclang-rt-14-dev-wasm32 nodejs chromium)
# The release archive, with the notices of what is linked into each
# program: wasi-libc, libc++ and libc++abi, and compiler-rt's builtins.
set(SUMS_RELEASE_GENERATOR TGZ)
set(SUMS_RELEASE_PLATFORM wasm32-wasi)
set(SUMS_NOTICE_PACKAGES wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32)
# The library archives linked into each program whose notices it carries,
# the C library's first.
set(SUMS_LINKED_ARCHIVES libc.a libc++.a libc++abi.a libclang_rt.builtins-wasm32.a)
