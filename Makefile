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

clean:
	rm -rf $(BUILD) build-*
