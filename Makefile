# Set-up, build, run and test in one step each; see README.md.
BUILD   ?= build
MAKEFLAGS += --no-print-directory
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench fuzz sanitize format clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-window.sh $(BUILD)/bin/zemri

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@scripts/run-benchmarks.sh $(BUILD)

# libFuzzer targets, built with clang in a separate tree; FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 60
fuzz:
	@ZEMRI_WITH_CLANG=1 scripts/install-deps.sh
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DZEMRI_FUZZ=ON -DZEMRI_WINDOW=OFF \
	   -DZEMRI_TESTS=OFF -DZEMRI_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B build-asan -DZEMRI_SANITIZE=address,undefined -DZEMRI_BENCH=OFF \
	   -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The tree's one style (.clang-format) applied to every C++ file git tracks.
format:
	@git ls-files '*.cpp' '*.h' | grep -v '/cases/' | xargs clang-format -i

clean:
	rm -rf $(BUILD) build-fuzz build-asan
