# make run   installs what is missing, builds and starts Quentora
# make test  installs what is missing, builds and runs every test
# make bench builds and runs the benchmarks; make fuzz runs each reader's fuzzer for a bounded time
# make build builds the program and the tests (TESTS=OFF: the program alone)

BUILD  ?= build
JOBS   ?= $(shell nproc)
TESTS  ?= ON
CMAKE_FLAGS ?=

.PHONY: run test deps configure build bench fuzz format clean

# The tests need more than the program: install those only when they are built.
deps:
	@bash scripts/install-deps.sh $(if $(filter ON,$(TESTS)),test,run)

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
