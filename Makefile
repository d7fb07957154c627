# `make run` plays, `make test` tests. Both install what is missing first. The build itself is CMake's.

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')

.PHONY: run test test-sanitized playthrough batter listen memory bench tour build configure setup format lint clean

run: configure
	cmake --build --preset default -j $(JOBS) --target quinmora
	build/bin/quinmora

test: build
	ctest --preset default -j $(JOBS)

test-sanitized: setup
	cmake --preset sanitize --log-level=WARNING
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

batter: export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/library_leaks.txt:print_suppressions=0
batter: setup
	@tools/setup.sh tools/packages/checks.txt
	cmake --preset sanitize --log-level=WARNING
	cmake --build --preset sanitize -j $(JOBS) --target quinmora-batter
	build-sanitize/bin/quinmora-batter actions --count 100000 --jobs $(JOBS)
	build-sanitize/bin/quinmora-batter kills --count 200 --jobs $(JOBS)
	build-sanitize/bin/quinmora-batter keys --count 255 --jobs $(JOBS)
	build-sanitize/bin/quinmora-batter seams --count 450 --jobs $(JOBS)
	build-sanitize/bin/quinmora-batter device --count 1000 --jobs $(JOBS)
	build-sanitize/bin/quinmora-batter faults --count 40 --jobs $(JOBS)
	build-sanitize/bin/quinmora-batter exits --count 40 --jobs $(JOBS)
	build-sanitize/bin/quinmora-batter pipes --count 40 --jobs $(JOBS)

# An hour of random taps on the real game, recorded: every effect that it started must be heard. Then a sound
# server that does not answer must not hold the game, and one that ends and starts again must be found again.
MINUTES ?= 60
listen: build
	@tools/setup.sh tools/packages/trials.txt
	tools/sound_trial.sh build/bin $(MINUTES)
	tools/sound_server_trial.sh build/bin

# An hour of opening the main windows again and again on the real game: its memory, noted every minute.
memory: build
	@tools/setup.sh tools/packages/trials.txt
	tools/memory_trial.sh build/bin $(MINUTES)

playthrough: configure
	cmake --build --preset default -j $(JOBS) --target quinmora-playthrough
	build/bin/quinmora-playthrough --keep build/playthrough --shot build/playthrough-failure.png

# The rules on a made-up late game of fixed size; the screens on the scripted player's late save, in a window
# of SIZE pixels.
SIZE ?= 720x1280
bench: build
	@test -f build/playthrough/late/store.sqlite || $(MAKE) --no-print-directory playthrough
	build/bin/quinmora-rule-bench
	build/bin/quinmora-screen-bench --data-dir build/playthrough/late
	build/bin/quinmora-screen-bench --data-dir build/playthrough/late --openings --size $(SIZE)
	bench/process.sh build/bin build/playthrough/late
	bench/idle.sh build/bin
	bench/pictures.sh build/bin

tour: configure
	cmake --build --preset default -j $(JOBS) --target quinmora-tour
	build/bin/quinmora-tour build/tour/simplified
	build/bin/quinmora-tour build/tour/traditional --language 1
	build/bin/quinmora-tour build/tour/simplified-tall --height 1600
	build/bin/quinmora-tour build/tour/traditional-tall --language 1 --height 1600

build: configure
	cmake --build --preset default -j $(JOBS)

configure: setup
	@test -f build/build.ninja || cmake --preset default --log-level=WARNING

setup:
	@tools/setup.sh tools/packages/build.txt

format:
	@tools/setup.sh tools/packages/checks.txt
	@clang-format -i $(SOURCES)

lint:
	@tools/setup.sh tools/packages/checks.txt
	@clang-format --dry-run --Werror $(SOURCES)
	tools/check_layers.sh
	tools/check_scenes.sh

clean:
	rm -rf build build-sanitize
