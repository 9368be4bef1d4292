# A front for the CMake presets. Each target first installs the Debian packages that it lacks.

# Build settings, as in `make play BILLING=sandbox`.
BILLING ?= none
STORE_KEY ?=

# "clang++" or "clang++-15" if CXX is one. Its sanitizers come in a package of their own.
CLANG = $(filter clang++%,$(notdir $(CXX)))

BUILD_PACKAGES = g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
                 nlohmann-json3-dev fonts-manrope $(CLANG:clang++%=clang%)
DESKTOP_PACKAGES = xvfb xdotool
TEST_PACKAGES = $(DESKTOP_PACKAGES) libgtest-dev libgmock-dev $(CLANG:clang++%=libclang-rt%-dev)
BENCH_PACKAGES = $(DESKTOP_PACKAGES) libbenchmark-dev

SOURCES = $(shell find app art bench board levels platform runtime shell tests -name '*.cpp' -o -name '*.h')

# $(call configure,<preset>,<options>). CMake keeps to a folder's first compiler unless made fresh.
define configure
cmake --preset $(1) $(2) $(shell grep -qsxF '$(CXX)' build/$(1)/compiler || echo --fresh)
@echo '$(CXX)' >build/$(1)/compiler
endef

.PHONY: build play test bench lint

build:
	@scripts/need $(BUILD_PACKAGES)
	$(call configure,release,-DTENFOLD_BILLING='$(BILLING)' -DTENFOLD_STORE_KEY='$(STORE_KEY)')
	cmake --build --preset release

play: build
	build/release/tenfold

test:
	@scripts/need $(BUILD_PACKAGES) $(TEST_PACKAGES)
	$(call configure,test)
	cmake --build --preset test
	ctest --preset test

bench:
	@scripts/need $(BUILD_PACKAGES) $(BENCH_PACKAGES)
	$(call configure,bench)
	cmake --build --preset bench
	build/bench/bench/tenfold-bench

lint:
	@scripts/need $(BUILD_PACKAGES) $(BENCH_PACKAGES) clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	$(call configure,bench)
	@printf '%s\n' $(filter-out tests/%_test.cpp %.h,$(SOURCES)) | \
	    xargs -n 1 -P "$$(nproc)" clang-tidy --quiet -p build/bench
