# Front door for building, running and testing Qorvanta. Every target installs
# the Debian packages it needs first (scripts/install-deps), so each works on a
# fresh Debian 12 machine.

BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
  CMAKE_FLAGS += -DQORVANTA_WERROR=ON
endif

.PHONY: all deps configure build run test package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts the program on the bundled sample database.
run: build
	$(BUILD)/bin/qorvanta

# Builds everything and runs every test (core, CLI and the offscreen widget tests).
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A Debian package of the program, its command line and the sample database.
package: build
	cd $(BUILD) && cpack -G DEB

# Builds the benchmark suite in its own Release folder and prints its table.
# The window and the command-line program are built too when they build, for
# the peak-memory and end-to-end rows; without them those rows say "not built".
BENCH_BUILD ?= build-bench
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQORVANTA_BUILD_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target qorvanta-bench core_tests
	-cmake --build $(BENCH_BUILD) -j $(JOBS) --target qorvanta-cli
	-cmake --build $(BENCH_BUILD) -j $(JOBS) --target qorvanta
	$(BENCH_BUILD)/bin/qorvanta-bench

clean:
	rm -rf $(BUILD) build-*
