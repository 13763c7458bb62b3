# The two commands a newcomer needs are `make run` and `make test`; both
# install what is missing, configure and build first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# The deeper checks build in folders of their own, so they never slow `make test`.
# A folder keeps the compiler it was first made with (CXX counts only then).
SANITIZE_DIR ?= build-sanitize
SANITIZE_CXX ?= g++
FUZZ_DIR ?= build-fuzz
FUZZ_CXX ?= clang++-14
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

.PHONY: deps deps-checks deps-bench configure build run test bench test-sanitize fuzz clean install

deps:
	./scripts/install-deps

deps-checks:
	./scripts/install-deps --checks

# The benchmarks also race an established engine, which only they need.
deps-bench:
	./scripts/install-deps --bench

configure:
	cmake -S . -B $(BUILD_DIR) -G Ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps build
	./scripts/run-game $(BUILD_DIR)/sharpshot

test: deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: deps-bench build
	./scripts/run-benchmarks $(BUILD_DIR)

# The whole suite and the bot over every shipped level, under AddressSanitizer
# and UndefinedBehaviorSanitizer.
test-sanitize: deps-checks
	CXX=$(SANITIZE_CXX) cmake -S . -B $(SANITIZE_DIR) -G Ninja -DSHARPSHOT_SANITIZE=ON -DSHARPSHOT_SHARED_HEADERS=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	./scripts/test-sanitize $(SANITIZE_DIR) $(JOBS)

# Each fuzz target of fuzz/ for FUZZ_SECONDS seconds.
fuzz: deps-checks
	CXX=$(FUZZ_CXX) cmake -S . -B $(FUZZ_DIR) -G Ninja -DSHARPSHOT_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	./scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

# The game under PREFIX: bin/sharpshot, its data in share/sharpshot/data, the desktop entry and its icon.
install: build
	cmake --install "$(BUILD_DIR)" --prefix "$(PREFIX)"

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
