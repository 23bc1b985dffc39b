#!/usr/bin/env bash
# demo.sh BIN HOME [ARGUMENT...]: runs the app in BIN against a stand-in server that ends with it.
set -euo pipefail
bin=$1
export TENDREL_HOME=$2 TENDREL_DEPLOYMENT=$2/deployment.ini
shift 2

mkdir -p "$TENDREL_HOME"
rm -f "$TENDREL_DEPLOYMENT"
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

"$bin/tendrel-server" "$TENDREL_DEPLOYMENT" &
server=$!
# The server writes the file once it listens.
until [[ -f $TENDREL_DEPLOYMENT ]]; do
    kill -0 "$server"
    sleep 0.05
done

"$bin/tendrel" "$@" &
wait $!
