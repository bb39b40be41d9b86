# The two everyday commands: `make run` plays the sample content headless,
# `make test` builds under the sanitizers and runs every test.
.PHONY: run test bench deps clean

ARGS ?= --frames 120

deps:
	@scripts/install-deps

run: deps
	cmake --preset release
	cmake --build --preset release
	build/release/app/vandoly $(ARGS)

test: deps
	cmake --preset test
	cmake --build --preset test
	ctest --preset test

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	for b in build/bench/bench/bench_*; do $$b; done

clean:
	rm -rf build
