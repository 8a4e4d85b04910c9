#!/usr/bin/env bash
# Draws the README's pictures off screen (SDL's offscreen driver over Mesa's software GL) into docs/.
# Run from the repository's root after building into build/.
set -euo pipefail
runner=${RUNNER:-build/squadfire}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for shot in menu level shop team results; do
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$runner" --window --size 1280x720 --seed 7 \
    --profile "$work/$shot.db" --config-server http://127.0.0.1:9/ \
    --script "scripts/screenshots/$shot.scn" --screenshot "docs/$shot.png"
  echo "docs/$shot.png"
done
