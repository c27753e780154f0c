# make run   installs what is missing, builds and starts Quentora
# make test  installs what is missing, builds and runs every test
# make deb   installs what is missing, builds and packs Quentora as a Debian package
# make bench builds and runs the benchmarks; make fuzz runs each reader's fuzzer for a bounded time
# make build builds the program and the tests (TESTS=OFF: the program alone)

BUILD  ?= build
JOBS   ?= $(shell nproc)
TESTS  ?= ON
CMAKE_FLAGS ?=
# The tests need more than the program: install those only when they are built.
DEPS_TASK ?= $(if $(filter ON,$(TESTS)),test,run)

.PHONY: run test deb deps configure build bench fuzz format clean

deps:
	@bash scripts/install-deps.sh $(DEPS_TASK)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENTORA_TESTS=$(TESTS) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run:
	@$(MAKE) --no-print-directory build TESTS=OFF
	@bash scripts/run.sh $(BUILD)/src/quentora

test:
	@$(MAKE) --no-print-directory build TESTS=ON
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deb:
	@$(MAKE) --no-print-directory build TESTS=OFF DEPS_TASK=deb
	@cd $(BUILD) && cpack -G DEB

bench:
	@bash scripts/install-deps.sh bench
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DQUENTORA_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS) --target benchmarks
	@bash scripts/run-bench.sh $(BUILD)-bench

fuzz:
	@bash scripts/install-deps.sh fuzz
	@bash scripts/fuzz.sh

format:
	@bash scripts/install-deps.sh format
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) $(BUILD)-bench build-fuzz
