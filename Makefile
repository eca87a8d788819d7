# The two commands of the README, `make run` and `make test`; `make smoke`; `make lint`; `make fuzz`
# (fuzz/README.md).
JOBS ?= $(shell nproc)
TEST_DIR := build/test
RUN_DIR := build/run
LINT_DIR := build/lint
FUZZ_DIR := build/fuzz
# `make fuzz` runs every target this many seconds; `make fuzz-smoke`, part of `make test`, this
# many executions; both run this many targets at once.
FUZZ_SECONDS ?= 600
FUZZ_RUNS ?= 2000
FUZZ_JOBS ?= 1
# Clones in other folders share the compiler cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: run test smoke lint deps clean fuzz fuzz-smoke fuzz-build

deps:
	bash scripts/deps.sh

# The test build holds the benchmarks too: every target of `make run`'s build is built by CI, at the
# cost of the benchmarks' own files only, not of a second build of the programs.
$(TEST_DIR)/build.ninja: | deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON -DSUITE_BENCH=ON

test: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 600
	$(MAKE) fuzz-smoke

# Every program of the test build started on an X display and a session bus of its own
# (scripts/smoke.sh).
SMOKE_PROGRAMS := vesk32 tez tez_research wendlor wendlor_research Reelsp2 UnReelsp2
smoke: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS) --target $(SMOKE_PROGRAMS)
	xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- bash scripts/smoke.sh $(TEST_DIR)

$(RUN_DIR)/build.ninja: | deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_TESTS=OFF

run: deps $(RUN_DIR)/build.ninja
	cmake --build $(RUN_DIR) -j $(JOBS)
	bash scripts/run_vesk32.sh $(RUN_DIR)

# clang-tidy's checks of .clang-tidy over every source of ours. It reads the Qt headers itself, so
# its configuration has no precompiled headers; nothing is built.
$(LINT_DIR)/build.ninja: | deps
	cmake -S . -B $(LINT_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_BENCH=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON

lint: deps $(LINT_DIR)/build.ninja
	run-clang-tidy -p $(LINT_DIR) -j $(JOBS) -quiet '$(CURDIR)/(platform|postprocessor|interface|metdata|recorder|uninstaller|tests|bench)/'

# The fuzz targets of fuzz/, built with clang (installed here when missing) in a tree of their own.
$(FUZZ_DIR)/build.ninja: | deps
	command -v clang++ >/dev/null || { SUDO=""; [ "$$(id -u)" -ne 0 ] && SUDO=sudo; \
	  $$SUDO apt-get install -y --no-install-recommends clang; }
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_FUZZ=ON \
	  -DSUITE_TESTS=OFF -DSUITE_BENCH=OFF

fuzz-build: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	FUZZ_JOBS=$(FUZZ_JOBS) bash scripts/fuzz.sh $(FUZZ_DIR) -max_total_time=$(FUZZ_SECONDS)

# A year of hourly met lines takes most of a second under the sanitizers, more on a busy machine:
# the smoke run that CI depends on catches hangs, not slowness.
fuzz-smoke: fuzz-build
	FUZZ_JOBS=$(FUZZ_JOBS) bash scripts/fuzz.sh $(FUZZ_DIR) -runs=$(FUZZ_RUNS) 10

clean:
	rm -rf build
