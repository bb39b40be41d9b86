# The two everyday commands: `make run` plays the sample content headless,
# `make test` builds under the sanitizers and runs every test.
# `make fuzz` builds the readers' fuzzers with clang and runs each for
# FUZZ_SECONDS; it fails on the first crash, sanitizer report, foreign
# exception or input slower than a second (saved in build/fuzz/findings/).
.PHONY: run test bench fuzz deps clean

FUZZ_SECONDS ?= 60

ARGS ?= --input content/Input/MainRoad.txt --frames 1260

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

fuzz:
	@scripts/install-deps fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	scripts/run-fuzzers $(FUZZ_SECONDS)

clean:
	rm -rf build
