# Set-up and build entry points. `make run` and `make test` work on a fresh Debian 12 machine:
# bootstrap installs whatever Debian packages are missing, then CMake builds.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Qt Charts draws the filter windows' frequency responses; its CMake package needs Qt OpenGL's, which
# Debian's qt6-charts-dev does not pull in by itself. Qt's own Russian texts (the standard buttons)
# come from qt6-translations-l10n, and Qt's translation tools (qt6-l10n-tools) compile the English
# interface; the help file's test reads it back with chmlib (libchm-dev), and
# the netlist test runs the exported SPICE netlists in ngspice.
PACKAGES := cmake g++ make qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools \
            libgl-dev fp-utils qt6-qpa-plugins libqt6svg6 libqt6multimedia6 \
            qt6-image-formats-plugins fonts-dejavu-core python3 qt6-charts-dev \
            libqt6opengl6-dev desktop-file-utils dpkg-dev file libfontconfig-dev \
            libchm-dev qt6-translations-l10n ngspice
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all bootstrap configure build run chm-viewer test gallery screenshots run-setup sanitize bench bench-tools install package clean

all: build

bootstrap:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

# ccache, where a developer has it, makes rebuilds in several checkouts cheap; CI builds without it.
CCACHE := $(shell command -v ccache)
configure: bootstrap
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The help file is looked up in the current directory, so Kelvra starts in the build folder.
run: build chm-viewer
	cd $(BUILD_DIR) && ./Kelvra

# Without a viewer for the CHM type "Справка" would open nothing; xchm is Debian's viewer. Kelvra
# asks xdg-mime (xdg-utils) which application opens the type, and shows its built-in pages without it.
chm-viewer: bootstrap
	@missing=; command -v xdg-mime >/dev/null || missing=xdg-utils; \
	if command -v xdg-mime >/dev/null && [ -n "$$(xdg-mime query default application/vnd.ms-htmlhelp 2>/dev/null)" ]; then :; \
	elif command -v xchm >/dev/null; then :; \
	else missing="$$missing xchm"; fi; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

gallery: build
	cmake --build $(BUILD_DIR) --target gallery

screenshots: build
	cmake --build $(BUILD_DIR) --target window_screenshots

run-setup: build
	cd $(BUILD_DIR) && ./setup/setup

sanitize: bootstrap
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKELVRA_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	@# LeakSanitizer needs to stop the process's threads, which some sandboxes forbid; a leaking probe
	@# tells whether it works here, and leak checks are left out (with a notice) where it cannot.
	@printf '#include <cstdlib>\nint main() { return std::malloc(1) == nullptr; }\n' > build-sanitize/lsan_probe.cpp
	@$(CXX) -fsanitize=address build-sanitize/lsan_probe.cpp -o build-sanitize/lsan_probe
	@leaks=1; ASAN_OPTIONS=detect_leaks=1 ./build-sanitize/lsan_probe 2>&1 | grep -q 'detected memory leaks' \
	  || { leaks=0; echo "LeakSanitizer cannot run here: leak checks off, address and UB checks on"; }; \
	cd build-sanitize && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ASAN_OPTIONS=detect_leaks=$$leaks ctest --output-on-failure -j $(JOBS)

# The installed program is timed, as a user starts it: in the desktop session where there is one,
# else in an X server of its own (xvfb-run), and also without a window system (offscreen).
STARTUP_BENCH = $(BUILD_DIR)/bench/bench_startup $(BUILD_DIR)/bench-install/bin/Kelvra
bench: build bench-tools
	cmake --build $(BUILD_DIR) --target bench_startup bench_calculation bench_response_plot bench_calc_batch bench_stripline_filter bench_standard_parts
	cmake --install $(BUILD_DIR) --prefix $(BUILD_DIR)/bench-install >/dev/null
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(STARTUP_BENCH); \
	else xvfb-run -a -s "-screen 0 1366x768x24" $(STARTUP_BENCH); fi
	env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen $(STARTUP_BENCH)
	$(BUILD_DIR)/bench/bench_calculation
	$(BUILD_DIR)/bench/bench_calc_batch
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ./bench/bench_response_plot
	$(BUILD_DIR)/bench/bench_stripline_filter
	$(BUILD_DIR)/bench/bench_standard_parts

# An X server for the start-up benchmark on a machine without a desktop session.
bench-tools: bootstrap
	@command -v xvfb-run >/dev/null || DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends xvfb xauth

# System-wide under /usr/local by default; `make install PREFIX=$$HOME/.local` for one user.
PREFIX ?= /usr/local
install: build
	$(if $(filter $(HOME)%,$(PREFIX)),,$(SUDO)) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package (build/kelvra_<version>_amd64.deb) of the same layout under /usr.
package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) build-sanitize
