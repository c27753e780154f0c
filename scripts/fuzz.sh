#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers with clang (address and undefined-behaviour
# sanitizers) in build-fuzz and runs each for a bounded time over a copy of its seed corpus:
# the EXIF reader (JPEG, TIFF) on fuzz/corpus, each other reader on fuzz/corpus-NAME.
# FUZZ_SECONDS sets the bound per target (default 60); FUZZ_TARGETS names some targets only.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-fuzz
mkdir -p "$out"
readers=(src/naming/ExifReader.cpp src/naming/FileSource.cpp)
for f in src/formats/*.cpp; do
  # The readers are plain C++; the file-name helper alone is Qt's.
  [ "$f" = src/formats/FileKind.cpp ] || readers+=("$f")
done
targets=${FUZZ_TARGETS:-"exifreader heif cr3 raf png webp video tiffraw"}
for t in $targets; do
  clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -Isrc "fuzz/fuzz_$t.cpp" "${readers[@]}" -o "$out/fuzz_$t"
  seeds=fuzz/corpus-$t
  [ "$t" = exifreader ] && seeds=fuzz/corpus
  rm -rf "$out/corpus-$t"
  cp -r "$seeds" "$out/corpus-$t"
  echo "== fuzz_$t"
  "$out/fuzz_$t" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=8192 \
    -artifact_prefix="$out/$t-" "$out/corpus-$t"
done
