# SPDX-License-Identifier: MIT
# Front door for building, running and testing Qorvanta. Every target installs
# the Debian packages it needs first (scripts/install-deps), so each works on a
# fresh Debian 12 machine. The configurations are the presets of
# CMakePresets.json (default, asan, fuzz, bench); the variables below only
# move their folders or add to them.

BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=
# CI: warnings are errors, and the test tree is built as the packages are
# (Release, Debian's hardening flags), so `make package` packages the very
# programs the tests passed on instead of building them a second time.
ifeq ($(CI),true)
  CMAKE_FLAGS += -DQORVANTA_WERROR=ON
  TEST_TREE_FLAGS = -DCMAKE_BUILD_TYPE=Release -DQORVANTA_HARDEN=ON
  PACKAGE_BUILD = $(BUILD)
endif

.PHONY: all deps configure build run test screenshots package windows-configure windows-test windows-package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake --preset default -B $(BUILD) $(TEST_TREE_FLAGS) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts the program on the bundled sample database.
run: build
	$(BUILD)/bin/qorvanta

# Builds everything and runs every test (core, CLI and the offscreen widget tests).
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The README's pictures of "What changed", "Price history" and "Did you mean:",
# made by the program offscreen on three releases made from the sample data.
screenshots: build
	scripts/make-screenshots $(BUILD)

# --- Debian packages -------------------------------------------------------
# qorvanta and qorvanta-sample-data, from a Release tree of their own built
# with Debian's hardening flags (no tests, so it builds quickly; CI packages
# its test tree, built the same way); CPack strips
# the binaries. The packages land in $(PACKAGE_BUILD).
PACKAGE_BUILD ?= build-package
package: deps
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQORVANTA_HARDEN=ON \
	  -DQORVANTA_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB
# --- end of Debian packages -------------------------------------------------

# Builds the benchmark suite in its own Release folder and prints its table.
# The window and the command-line program are built too when they build, for
# the peak-memory and end-to-end rows; without them those rows say "not built".
BENCH_BUILD ?= build-bench
bench: deps
	cmake --preset bench -B $(BENCH_BUILD) $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target qorvanta-bench core_tests
	-cmake --build $(BENCH_BUILD) -j $(JOBS) --target qorvanta-cli
	-cmake --build $(BENCH_BUILD) -j $(JOBS) --target qorvanta
	$(BENCH_BUILD)/bin/qorvanta-bench

# The sanitizer and fuzzing trees (presets asan and fuzz): clang-14 with
# AddressSanitizer and UndefinedBehaviorSanitizer at -O1, quick to build and
# to run. The fuzz targets build in the sanitizer tree too, so CI compiles
# one extra tree.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_GUI     ?= OFF
# Leaks inside Qt and fontconfig are not ours (fuzz/lsan.supp); any other
# leak or sanitizer report fails the run. The build runs the CLI too (the
# sample database), so it gets the same settings.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Builds everything with the sanitizers and runs every test (core, CLI,
# widgets offscreen, and each fuzz target over its seeds) in build-asan.
sanitize: deps
	cmake --preset asan
	$(SANITIZE_ENV) cmake --build build-asan -j $(JOBS)
	cd build-asan && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Builds the fuzz targets in $(FUZZ_BUILD) and runs each for $(FUZZ_SECONDS) s.
fuzz: deps
	cmake --preset fuzz -B $(FUZZ_BUILD) -DQORVANTA_BUILD_GUI=$(FUZZ_GUI)
	$(SANITIZE_ENV) cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	$(SANITIZE_ENV) fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Both programs and their tests cross-compiled for 64-bit Windows with
# mingw-w64 and run under wine (the widget tests offscreen). Qt and SQLite for
# Windows, which Debian ships for neither, are built from Debian's sources
# once into a cache folder (scripts/build-windows-libraries, which
# `scripts/install-deps windows` runs).
WINDOWS_BUILD ?= build-windows
# -O1: the build proves the code right on Windows, and builds quicker so.
# wine keeps its state in the build folder, and skips the .NET and browser
# add-ons it would offer to fetch on first start.
WINE_ENV = WINEPREFIX=$(CURDIR)/$(WINDOWS_BUILD)/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Under wine every start of the program costs about a second, so the whole
# CLI suite takes minutes; CI runs the cases that prove what differs on
# Windows: Arabic folders and texts through the UTF-16 command line, the
# program's own folder, card/search/lookup and JSON on the sample, import and
# export, install-db and where, batch, output that cannot be written, hostile
# data and the release history's commands. WINDOWS_CLI_TESTS='*' runs them all.
WINDOWS_CLI_TESTS ?= CommandLineTest.Arabic*:CommandLineTest.TheDefaultDataFolder*:SampleDataTest.*:CardJson.*:Csv*:ImportTest.*:ExportImportTest.*:ReleaseCommandsTest.InstallWhereRollBackFromAFreshInstall:Batch*:FailedOutput.*:HostileCliData.*:HistoryCommandsTest.ThreeReleasesListedComparedAndFollowed:HistoryCommandsTest.PricesOverTimeFromInstallToRollback:WherePathsTest.*
# Widget tests that do not yet pass under wine, each for a reason of its own:
# the caption-fit, Arabic-stroke and window-size checks measure with
# Linux's fonts (wine has other faces under the Windows names); a message
# that names a path joins it with '\\' where Qt wrote '/'; a test removes
# the history file the window holds open, which Windows refuses; a child
# process's fatal message is not read back. `WINDOWS_UI_TESTS_LEFT_OUT=`
# runs them all.
WINDOWS_UI_TESTS_LEFT_OUT ?= ui_(MainWindowLayout|ListBox|PriceComparison|MainWindowStartup|HistoryWindows|ControlTable)Test
windows-configure:
	@scripts/install-deps windows
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw.cmake \
	  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" \
	  -DQORVANTA_GTEST_SOURCE=/usr/src/googletest \
	  "-DQORVANTA_CLI_TEST_FILTER=$(WINDOWS_CLI_TESTS)" $(CMAKE_FLAGS)

# The sample databases are imported by qorvanta-cli.exe itself, under wine.
windows-test: windows-configure
	$(WINE_ENV) cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	cd $(WINDOWS_BUILD) && $(WINE_ENV) ctest --output-on-failure -j $(JOBS) -E '^($(WINDOWS_UI_TESTS_LEFT_OUT))$$'

# $(WINDOWS_BUILD)/qorvanta-cli-VERSION-windows-x86_64.zip: the program, the
# sample database beside it and README-Windows.txt (cmake/WindowsPackage.cmake).
windows-package: windows-configure
	$(WINE_ENV) cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target windows_package

clean:
	rm -rf $(BUILD) build-*
