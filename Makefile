# make run   installs what is missing, builds and starts Quentora
# make test  installs what is missing, builds and runs every test
# make bench builds and runs the benchmarks; make fuzz runs the EXIF reader's fuzzer for a bounded time

BUILD  ?= build
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test deps configure build bench fuzz format clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD)/src/quentora

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DQUENTORA_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS) --target benchmarks
	@bash scripts/run-bench.sh $(BUILD)-bench

fuzz: deps
	@bash scripts/fuzz.sh

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) $(BUILD)-bench build-fuzz
