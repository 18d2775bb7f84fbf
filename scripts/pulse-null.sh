#!/bin/sh
# A PulseAudio server with a null sink, for tests that need real audio devices on a machine without sound.
#   pulse-null.sh start   starts it (if it is not running) and prints the PULSE_SERVER value to use
#   pulse-null.sh stop    stops it, only when this script started it (a server found running is left alone)
# The sink "nullsink" plays into nothing; its monitor is recordable as the source "nullmic" ("NullMic").
# A keep-alive stream of silence keeps the null sink from working in 2-second blocks.
# The runtime folder is $YX_PULSE_DIR, by default /tmp/yx-pulse.
set -eu

DIR=${YX_PULSE_DIR:-/tmp/yx-pulse}
SERVER="unix:$DIR/native"

start() {
    mkdir -p "$DIR"
    chmod 700 "$DIR"
    if PULSE_SERVER=$SERVER pactl info >/dev/null 2>&1; then
        echo "$SERVER"
        return 0
    fi
    cat >"$DIR/null.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$DIR/native
load-module module-null-sink sink_name=nullsink rate=44100 channels=2 sink_properties=device.description=NullSink
load-module module-remap-source master=nullsink.monitor source_name=nullmic source_properties=device.description=NullMic
set-default-sink nullsink
set-default-source nullmic
PA
    PULSE_SERVER=$SERVER PULSE_RUNTIME_PATH=$DIR HOME=${HOME:-$DIR} \
        pulseaudio -n -F "$DIR/null.pa" --exit-idle-time=-1 --daemonize=yes --log-target="file:$DIR/pa.log"
    i=0
    until PULSE_SERVER=$SERVER pactl info >/dev/null 2>&1; do
        i=$((i + 1))
        if [ "$i" -gt 50 ]; then
            echo "pulse-null: the server did not start, see $DIR/pa.log" >&2
            exit 1
        fi
        sleep 0.1
    done
    : >"$DIR/started-here"
    PULSE_SERVER=$SERVER setsid pacat --playback --raw --format=s16le --rate=44100 --channels=2 \
        --latency-msec=20 /dev/zero >/dev/null 2>&1 &
    echo $! >"$DIR/keepalive.pid"
    sleep 2.2  # the null sink's first 2-second block
    echo "$SERVER"
}

stop() {
    if [ ! -f "$DIR/started-here" ]; then
        echo "pulse-null: no server started by this script in $DIR; nothing stopped" >&2
        return 0
    fi
    if [ -f "$DIR/keepalive.pid" ]; then
        kill "$(cat "$DIR/keepalive.pid")" 2>/dev/null || true
        rm -f "$DIR/keepalive.pid"
    fi
    PULSE_SERVER=$SERVER pactl exit 2>/dev/null || true
    rm -f "$DIR/started-here"
}

case "${1:-}" in
    start) start ;;
    stop) stop ;;
    *)
        echo "usage: $0 start|stop" >&2
        exit 2
        ;;
esac
