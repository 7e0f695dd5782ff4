# Thin front over CMake.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all configure run test bench clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

configure:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

run: all
	cd $(BUILD)/bin && { ./monoro; ./lenkpult; }

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: all
	@for b in $(BUILD)/bench/*_bench; do "$$b" || exit 1; done

clean:
	rm -rf $(BUILD)
