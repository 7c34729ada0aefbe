# Thin wrapper over the CMake presets: `make play` and `make test` are the two commands a new machine needs.
PRESET ?= $(if $(CI),ci,dev)
JOBS ?= $(shell nproc)
BEDLOCK_ARGS ?=

WEB_PORT ?= 8731

.PHONY: all setup play build release test asan bench clean web web-serve web-test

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

# The browser build (web/README.md): a static folder in build/web/site, served on 127.0.0.1.
web:
	JOBS=$(JOBS) web/build.sh

web-serve:
	node web/serve.mjs --port $(WEB_PORT)

web-test: web
	JOBS=$(JOBS) web/test.sh

clean:
	rm -rf build
