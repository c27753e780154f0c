#!/usr/bin/env bash
# Builds the EXIF reader's libFuzzer target with clang (address and undefined-behaviour
# sanitizers) in build-fuzz and runs it for a bounded time over a copy of the seed corpus.
# FUZZ_SECONDS sets the bound (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-fuzz
mkdir -p "$out"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Isrc fuzz/fuzz_exifreader.cpp src/naming/ExifReader.cpp src/naming/FileSource.cpp \
  -o "$out/fuzz_exifreader"
rm -rf "$out/corpus"
cp -r fuzz/corpus "$out/corpus"
"$out/fuzz_exifreader" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 \
  -artifact_prefix="$out/" "$out/corpus"
