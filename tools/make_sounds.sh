#!/usr/bin/env bash
# Generates the packaged sounds (22.05 kHz mono 16-bit WAV, playable natively and
# in every browser) from espeak-ng and sox: effects, praise voices and the two
# background loops. Usage: tools/make_sounds.sh [output folder]
set -euo pipefail

USAGE="usage: make_sounds.sh [OUTPUT_DIR]   (default: resources/sounds)"
case "${1:-}" in
  --help | -h) echo "$USAGE"; exit 0 ;;
  -*) echo "make_sounds: unknown option \"$1\"" >&2; echo "$USAGE" >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "make_sounds: unexpected argument \"$2\"" >&2; echo "$USAGE" >&2; exit 2; }

OUT=${1:-"$(cd "$(dirname "$0")/.." && pwd)/resources/sounds"}
RATE=22050

for tool in sox espeak-ng; do
    command -v "$tool" >/dev/null || { echo "make_sounds: '$tool' is missing: apt-get install $tool" >&2; exit 1; }
done

# calc EXPRESSION: floating-point arithmetic.
calc() { awk "BEGIN { print $* }"; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
count=0

# note OUT START LENGTH VOICE SEMITONES GAIN: one note (semitones from A4) that
# decays over its length, delayed by START seconds of silence.
note() {
    sox -n -r $RATE -c 1 "$1" synth "$3" "$4" "%$5" fade l 0.01 "$3" "$3" vol "$6" pad "$2"
}

# chord OUT START LENGTH GAIN SEMITONES...: a soft triangle pad that swells in and out.
chord() {
    local out=$1 start=$2 length=$3 gain=$4
    shift 4
    local voices=()
    for tone in "$@"; do voices+=(triangle "%$tone"); done
    sox -r $RATE -c $# -n -c 1 "$out" synth "$length" "${voices[@]}" remix - \
        fade h "$(calc "$length * 0.3")" "$length" "$(calc "$length * 0.5")" \
        vol "$gain" pad "$start"
}

# mixdown OUT FILES...: mixes and normalises a set of parts.
mixdown() {
    local out=$1
    shift
    if [ $# -eq 1 ]; then cp "$1" "$out"; else sox -m "$@" "$out"; fi
    sox "$out" "$out.norm.wav" norm -1 && mv "$out.norm.wav" "$out"
}

# finish NAME FILE PEAK_DB [EFFECTS...]: writes the packaged clip, normalised to its peak.
finish() {
    local name=$1 file=$2 peak=$3
    shift 3
    sox "$file" -r $RATE -c 1 -b 16 "$OUT/$name.wav" "$@" norm "$peak"
    count=$((count + 1))
}

# --- Effects -------------------------------------------------------------

# A soft wooden tap: a short falling sine with a faint pluck on top.
sox -n -r $RATE -c 1 "$WORK/tap.wav" synth 0.06 sine 900-420 fade l 0.002 0.06 0.055
note "$WORK/tick.wav" 0 0.05 pluck 15 0.3
mixdown "$WORK/click.wav" "$WORK/tap.wav" "$WORK/tick.wav"
finish button_click "$WORK/click.wav" -6 lowpass 3500

# Completion jingle: a rising C major arpeggio landing on a bright chord.
parts=()
i=0
for tone in 3 7 10 15; do
    note "$WORK/jingle$i.wav" "$(calc "$i * 0.11")" 0.9 pluck "$tone" 0.8
    parts+=("$WORK/jingle$i.wav"); i=$((i + 1))
done
for tone in 3 7 10 15 19; do
    note "$WORK/bell$tone.wav" 0.44 1.3 sine "$tone" 0.35
    parts+=("$WORK/bell$tone.wav")
done
mixdown "$WORK/complete.wav" "${parts[@]}"
finish complete "$WORK/complete.wav" -1 gain -n -6 lowpass 6000 pad 0 0.4 reverb 40 50 60 fade 0 2.14 0.3

# Wrong answer: two gentle falling notes, round rather than harsh.
note "$WORK/wrong0.wav" 0 0.28 triangle -5 0.7
note "$WORK/wrong1.wav" 0.2 0.45 triangle -9 0.7
mixdown "$WORK/wrong.wav" "$WORK/wrong0.wav" "$WORK/wrong1.wav"
finish wrong "$WORK/wrong.wav" -2 gain -n -6 lowpass 2000 pad 0 0.2 reverb 20

# Failed lesson: a slow, kind "oh-oh" walking down to a soft low note.
parts=()
i=0
for tone in -2 -3 -4; do
    note "$WORK/fail$i.wav" "$(calc "$i * 0.32")" 0.5 triangle "$tone" 0.6
    parts+=("$WORK/fail$i.wav"); i=$((i + 1))
done
note "$WORK/fail3.wav" 0.96 1.2 triangle -5 0.6
parts+=("$WORK/fail3.wav")
mixdown "$WORK/failed.wav" "${parts[@]}"
finish failed "$WORK/failed.wav" -2 gain -n -6 lowpass 1800 tremolo 5 30 pad 0 0.3 reverb 30

# Time up: a kitchen timer's two soft bell strokes, a reminder rather than an alarm.
note "$WORK/timeup0.wav" 0 0.7 sine 7 0.6
note "$WORK/timeup1.wav" 0.35 0.9 sine 7 0.6
mixdown "$WORK/time_up.wav" "$WORK/timeup0.wav" "$WORK/timeup1.wav"
finish time_up "$WORK/time_up.wav" -3 gain -n -6 lowpass 4000 pad 0 0.2 reverb 30

# --- Praise voices -------------------------------------------------------

# A bright, friendly female voice, a little slower than normal, with a touch of room.
speak() {
    espeak-ng -v en-us+f4 -s 135 -p 70 -a 180 -w "$WORK/voice_$1.wav" "$2"
    finish "$1" "$WORK/voice_$1.wav" -1 gain -n -6 highpass 120 pad 0.02 0.2 reverb 15
}
speak good "Good!"
speak ok "OK!"
speak amazing "Amazing!"
speak excellent "Excellent!"
speak great "Great!"
speak outstanding "Outstanding!"
speak unbelievable "Unbelievable!"

# --- Background loops ----------------------------------------------------

# loop NAME BPM: renders the chords in CHORDS (one bar each: four tones and a
# bass note, arpeggiated by PATTERN) twice and keeps the second pass, so that the reverb and the note
# tails of the end ring on into the start and the clip loops without a seam.
loop() {
    local name=$1 bpm=$2
    local beat bar step_length length arp=() pads=() bass=()
    beat=$(calc "60 / $bpm")
    bar=$(calc "$beat * 4")
    step_length=$(calc "$bar / ${#PATTERN[@]}")
    length=$(calc "$bar * ${#CHORDS[@]}")
    local pass bar_index step
    for pass in 0 1; do
        bar_index=0
        for chord_spec in "${CHORDS[@]}"; do
            read -r -a tones <<<"$chord_spec"
            local bar_start
            bar_start=$(calc "$pass * $length + $bar_index * $bar")
            for step in "${!PATTERN[@]}"; do
                local file="$WORK/${name}_arp_${pass}_${bar_index}_$step.wav"
                note "$file" "$(calc "$bar_start + $step * $step_length")" \
                    "$(calc "$step_length * 4")" "$ARP_VOICE" "${tones[${PATTERN[$step]}]}" 1
                arp+=("$file")
            done
            local file="$WORK/${name}_pad_${pass}_$bar_index.wav"
            chord "$file" "$bar_start" "$bar" 1 "${tones[@]:0:4}"
            pads+=("$file")
            for step in 0 2; do
                file="$WORK/${name}_bass_${pass}_${bar_index}_$step.wav"
                note "$file" "$(calc "$bar_start + $step * $beat")" \
                    "$(calc "$beat * 1.8")" sine "${tones[4]}" 1
                bass+=("$file")
            done
            bar_index=$((bar_index + 1))
        done
    done
    mixdown "$WORK/${name}_arp.wav" "${arp[@]}"
    mixdown "$WORK/${name}_pads.wav" "${pads[@]}"
    mixdown "$WORK/${name}_bass.wav" "${bass[@]}"
    # Levels are shares of the mix; sox adds the weighted inputs.
    sox -m -v "$ARP_LEVEL" "$WORK/${name}_arp.wav" -v "$PAD_LEVEL" "$WORK/${name}_pads.wav" \
        -v "$BASS_LEVEL" "$WORK/${name}_bass.wav" "$WORK/${name}_mix.wav" gain -n -8 lowpass 4000 reverb 45 50 70
    sox "$WORK/${name}_mix.wav" "$WORK/${name}_loop.wav" trim "$length" "$length"
    # Quieter than the effects: it plays under the praise voices.
    finish "$name" "$WORK/${name}_loop.wav" -7
}

# Home: cheerful and bouncy, C - Am - F - G, then C - Em - F - G.
CHORDS=("-9 -5 -2 3 -21" "-12 -9 -5 0 -24" "-4 0 3 8 -16" "-2 2 5 10 -14"
        "-9 -5 -2 3 -21" "-5 -2 2 7 -17" "-4 0 3 8 -16" "-2 2 5 10 -14")
PATTERN=(0 2 1 3 2 1 3 2)
ARP_VOICE=pluck ARP_LEVEL=0.45 PAD_LEVEL=0.25 BASS_LEVEL=0.3
loop music_home 108

# Lesson: calm and unobtrusive so a child can think: Fmaj7 - Em7 - Dm7 - Cmaj7,
# slow sine bells over soft pads.
CHORDS=("-4 0 3 7 -16" "-5 -2 2 5 -17" "-7 -4 0 3 -19" "-9 -5 -2 2 -21")
PATTERN=(0 2 3 1)
ARP_VOICE=sine ARP_LEVEL=0.4 PAD_LEVEL=0.4 BASS_LEVEL=0.2
loop music_lesson 76

echo "make_sounds: wrote $count clips to $OUT"
