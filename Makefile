JOBS         ?= $(shell nproc)
MODE         := plixa
FUZZ_STEPS   := 1000000
FUZZ_SECONDS := 60

MODES   := plixa tavik scratch kestal vocoder robotvoice
INSTALL := scripts/install-packages
CTEST   := ctest --output-on-failure --no-tests=error --parallel $(JOBS)
SOURCES  = $(shell find $(wildcard src include example tests bench) -name '*.cpp' -o -name '*.h')

.PHONY: build run known-mode tour test test-windows lint format sanitize bench fuzz clean

build:
	@$(INSTALL) build
	cmake --preset release
	cmake --build build --target zomi example_apps example_host minimal_host

run: known-mode build
	@if [ -n "$$DISPLAY" ]; then scripts/run-example '$(MODE)'; \
	else $(MAKE) --no-print-directory --old-file=build tour; fi

known-mode:
	@echo $(MODES) | tr ' ' '\n' | grep -qixF -- '$(MODE)' || \
	    { echo 'There is no mode "$(MODE)". The modes are: $(MODES)' >&2; exit 2; }

tour: build
	@$(INSTALL) display tour
	@scripts/tour

test: build
	@$(INSTALL) display sound folders
	cmake --build build
	$(CTEST) --test-dir build

# Both DLLs, each with its own Windows tests, and the Linux scene_host that they exchange files with.
test-windows: build
	@$(INSTALL) display sound windows
	cmake --build build --target scene_host
	cmake --preset windows32
	cmake --build build/windows32
	cmake --preset windows
	cmake --build build/windows
	scripts/with-wine build/wine sh -c 'failed=0; for dll in windows windows32; do \
	    ctest --output-on-failure --no-tests=error --timeout 600 --test-dir build/$$dll || failed=1; \
	    done; exit $$failed'

lint:
	@$(INSTALL) build lint
	clang-format --dry-run --Werror $(SOURCES)
	cmake --preset release
	run-clang-tidy -quiet -j $(JOBS) -p build '^$(CURDIR)/(src|example)/'

format:
	@$(INSTALL) lint
	clang-format -i $(SOURCES)

sanitize:
	@$(INSTALL) build display sound folders
	cmake --preset sanitize
	cmake --build build/sanitize
	$(CTEST) --test-dir build/sanitize
	cmake --preset threads
	cmake --build build/threads --target engines_tests system_tests
	$(CTEST) --test-dir build/threads --tests-regex '^(engines|system)\.'

# FIGURES=<pattern> takes only the figures whose label matches.
bench:
	@$(INSTALL) build display sound bench
	cmake --preset release -DZOMI_BENCH=ON
	cmake --build build --target zomi_bench
	@build/bench/zomi_bench --benchmark_filter='$(FIGURES)'

fuzz:
	@$(INSTALL) build fuzz
	cmake --preset sanitize
	cmake --build build/sanitize --target hostile_host
	cmake --preset fuzz
	cmake --build build/fuzz --target file_fuzzer
	scripts/fuzz $(JOBS) $(FUZZ_STEPS) $(FUZZ_SECONDS)

clean:
	rm -rf build
