# The commands of this project:
#   make demo   set up, build, and run the host with the plug-in
#   make test   set up, build, and run every test (PRESET=asan or clang: that build)
#   make fuzz   build the readers' fuzz targets with clang and run each for
#               FUZZ_SECONDS (60 by default)
# They install the Debian packages the build needs when they are missing.

PRESET ?= default
BUILD_DIR := $(if $(filter default,$(PRESET)),build,build-$(PRESET))
LAYORIA := $(BUILD_DIR)/bin/layoria

DEBIAN_PACKAGES := cmake ninja-build g++ pkg-config git \
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libboost-dev \
  libicu-dev libfreetype-dev libharfbuzz-dev libcairo2-dev libfontconfig-dev \
  fonts-dejavu-core libpng-dev libjpeg-dev libsdl2-dev python3-jsonschema xvfb xdotool x11-apps \
  libcli11-dev libxml2-utils poppler-utils libxml2-dev

FUZZ_SECONDS ?= 60
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev

.PHONY: demo test build configure deps asan fuzz clean install

demo: build
	@$(LAYORIA) demo --build-dir $(BUILD_DIR)

test: build
	ctest --preset $(PRESET)

asan:
	$(MAKE) test PRESET=asan

# make install PREFIX=/opt/layoria: the program, its library and plug-in, and the samples.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

build: configure
	cmake --build --preset $(PRESET)

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake --preset $(PRESET); fi

deps:
	@missing=""; \
	for p in $(DEBIAN_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing Debian packages:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	  else \
	    echo "These Debian packages are missing. Install them, then run make again:"; \
	    echo "  sudo apt-get install$$missing"; \
	    exit 1; \
	  fi; \
	fi

fuzz:
	@$(MAKE) --no-print-directory deps DEBIAN_PACKAGES="$(DEBIAN_PACKAGES) $(FUZZ_PACKAGES)"
	@if [ ! -f build-fuzz/build.ninja ]; then cmake --preset fuzz; fi
	cmake --build --preset fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run.sh build-fuzz

clean:
	rm -rf build build-asan build-clang build-fuzz
