# Thin wrapper over the CMake presets: `make play` and `make test` are the two commands a new machine needs.
PRESET ?= $(if $(CI),ci,dev)
JOBS ?= $(shell nproc)
BEDLOCK_ARGS ?=

.PHONY: all setup play build release test asan bench clean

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

bench: release
	cmake --build --preset release --target bedlock_bench
	./build/release/bench/bedlock_bench

clean:
	rm -rf build
