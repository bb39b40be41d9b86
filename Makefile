# The two everyday commands: `make run` plays the sample content headless,
# `make test` builds under the sanitizers and runs every test.
# `make play` is `make run` without the build: it runs APP (the release
# build unless given) the same way.
# `make fuzz` builds the readers' fuzzers with clang and runs each for
# FUZZ_SECONDS; it fails on the first crash, sanitizer report, foreign
# exception or input slower than a second (saved in build/fuzz/findings/).
.PHONY: run play test bench fuzz deps clean

FUZZ_SECONDS ?= 60

ARGS ?= --input content/Input/MainRoad.txt --frames 1260
APP ?= build/release/app/vandoly
# The run's own progress, emptied before every run so that each one plays the
# same game from level 1; ARGS that name a --data folder keep theirs instead.
RUN_DATA ?= build/run-data

deps:
	@scripts/install-deps

run: deps
	cmake --preset release
	cmake --build --preset release
	@$(MAKE) --no-print-directory play

play:
ifeq ($(filter --data --data=%,$(ARGS)),)
	rm -rf $(RUN_DATA)
	$(APP) --data $(RUN_DATA) $(ARGS)
else
	$(APP) $(ARGS)
endif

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
