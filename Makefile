# Thin wrapper over the CMake presets: `make play` and `make test` are the two commands a new machine needs.
PRESET ?= $(if $(CI),ci,dev)
JOBS ?= $(shell nproc)
BEDLOCK_ARGS ?=

FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
WEB_PORT ?= 8731

.PHONY: all setup play build release test asan soak bench fuzz clean web web-serve web-test

all: build

setup:
	@tools/setup-deps

build: setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

release: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

play: release
	./build/release/app/bedlock $(BEDLOCK_ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

asan:
	$(MAKE) test PRESET=asan

# A few hundred seeded whole matches under ASan + UBSan, each checked for the night's invariants.
soak: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset soak -j $(JOBS)

bench: release
	cmake --build --preset release --target bedlock_bench
	./build/release/bench/bedlock_bench

# libFuzzer targets under clang (ASan + UBSan); each runs FUZZ_SECONDS, FUZZ_JOBS (at most 3) at a time.
fuzz: setup
	@tools/setup-deps tools/fuzz-packages.txt
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) tests/fuzz/run-fuzz

# The browser build (web/README.md): a static folder in build/web/site, served on 127.0.0.1.
web:
	JOBS=$(JOBS) web/build.sh

web-serve:
	node web/serve.mjs --port $(WEB_PORT)

web-test: web
	JOBS=$(JOBS) web/test.sh

clean:
	rm -rf build
