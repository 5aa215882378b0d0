# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by ./kaldiron: private CUPS print servers for the printing tests.
#
# Each server has its own configuration, spool, logs and socket under one
# temporary directory (nothing of the system's own CUPS is touched, nothing
# listens on a network port), and all of them are stopped when the script
# exits, whether the tests passed or not:
#   principal   queue KaldironPDF (cups-pdf), the default destination, whose
#               own defaults are two copies, two-sided, Letter
#   sans_defaut queue KaldironPDF, no default destination
#   vide        no queue at all
#   arretee     queue KaldironPDF, the default, but stopped
#   refusee     queue KaldironPDF, the default, but rejecting jobs
#   limitee     queue KaldironPDF, the default, on a server that takes no
#               request above 4 KiB: it breaks a job off at its document
#   injoignable no server at all: a socket path nothing listens on
#   suspendue   queue KaldironPDF, the default; the test pauses it between
#               the look-up and the sending
#   clavier     queue KaldironPDF, the default, for the sheet printed from
#               the keyboard alone on a real X server
#   ecrans      queue KaldironPDF, the default, for the screen tests on the
#               desktop stacks (tests/ecran), one stack after the other, while
#               the tests on principal print
# and servers that misbehave (serveur-ipp-factice, in python3), each with the
# journal of what it was asked next to its socket:
#   muet        takes the connection, never answers
#   recherche   answers the look-up, never answers the job's creation
#   document    makes the job, never answers its document
#   sourd       makes the job, never answers its document nor its cancellation
#   coupe       closes the connection in the middle of the look-up
#   lent        answers everything, the job's document a second late
# The tests find them through KALDIRON_CUPS_<NAME> (socket paths). Each queue
# has a cups-pdf instance of its own, writing into the pdf directory next to
# its server's socket: job ids start at 1 on every server, and the files are
# named after the job's name and id, so a directory shared by two servers
# would hold (and overwrite) two servers' "job 1".
#
# Starting cupsd and its cups-pdf backend takes root; elsewhere nothing is
# set up and the printing tests skip (outside CI).

kaldiron_cups_dir=""
kaldiron_cups_scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
kaldiron_cups_pids=()
kaldiron_cups_pdf_confs=()

stop_test_cups() {
  local pid
  for pid in "${kaldiron_cups_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  kaldiron_cups_pids=()
  [ -n "$kaldiron_cups_dir" ] && rm -rf "$kaldiron_cups_dir"
  kaldiron_cups_dir=""
  [ "${#kaldiron_cups_pdf_confs[@]}" -gt 0 ] && rm -f "${kaldiron_cups_pdf_confs[@]}"
  kaldiron_cups_pdf_confs=()
}

# start_one_test_cups <name> [<cups-files.conf lines> [<cupsd.conf lines>]]:
# starts the server, leaves its socket in kaldiron_cups_socket.
start_one_test_cups() {
  local d="$kaldiron_cups_dir/$1"
  mkdir -p "$d"/conf/ppd "$d"/spool "$d"/cache "$d"/state "$d"/log "$d"/tmp
  chmod 755 "$d" "$d"/conf "$d"/cache "$d"/state "$d"/log
  chmod 710 "$d/spool"
  chmod 1777 "$d/tmp"
  cat > "$d/conf/cups-files.conf" <<EOC
ServerRoot $d/conf
RequestRoot $d/spool
CacheDir $d/cache
StateDir $d/state
TempDir $d/tmp
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
SystemGroup root
${2:-}
EOC
  cat > "$d/conf/cupsd.conf" <<EOC
LogLevel info
Listen $d/cups.sock
Browsing No
WebInterface No
<Location />
  Order allow,deny
  Allow localhost
</Location>
${3:-}
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOC
  cupsd -f -c "$d/conf/cupsd.conf" -s "$d/conf/cups-files.conf" </dev/null &
  kaldiron_cups_pids+=("$!")
  wait_for_test_cups "$1"
  kaldiron_cups_socket="$d/cups.sock"
}

# wait_for_test_cups <name>: waits until the server answers.
wait_for_test_cups() {
  local d="$kaldiron_cups_dir/$1" i
  for i in $(seq 100); do
    CUPS_SERVER="$d/cups.sock" lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! CUPS_SERVER="$d/cups.sock" lpstat -r >/dev/null 2>&1; then
    echo "cupsd ($1) did not answer:" >&2
    cat "$d/log/error_log" >&2 2>/dev/null || true
    return 1
  fi
}

# limit_test_cups <name> <bytes>: from now on the server, the one started
# last, takes no request
# larger than that (lpadmin's own requests are larger: set after the queue).
limit_test_cups() {
  local d="$kaldiron_cups_dir/$1"
  echo "MaxRequestSize $2" >> "$d/conf/cupsd.conf"
  local before
  before="$(grep -c 'Full reload complete' "$d/log/error_log" || true)"
  kill -HUP "${kaldiron_cups_pids[-1]}"
  local i
  for i in $(seq 100); do
    [ "$(grep -c 'Full reload complete' "$d/log/error_log" || true)" -gt "$before" ] && break
    sleep 0.1
  done
  wait_for_test_cups "$1"
}

# start_fake_cups <mode>: the misbehaving server of that mode, under the
# directory of that name; leaves its socket in kaldiron_cups_socket.
start_fake_cups() {
  local d="$kaldiron_cups_dir/$1" i
  mkdir -p "$d"
  /usr/bin/python3 "$kaldiron_cups_scripts/serveur-ipp-factice" "$1" "$d/cups.sock" "$d/journal" </dev/null &
  kaldiron_cups_pids+=("$!")
  for i in $(seq 100); do
    grep -qx pret "$d/journal" 2>/dev/null && break
    sleep 0.1
  done
  grep -qx pret "$d/journal" 2>/dev/null || { echo "the $1 print server did not start" >&2; return 1; }
  kaldiron_cups_socket="$d/cups.sock"
}

# add_test_queue <socket> <default: yes|no> <enabled: yes|no> [<accepting: yes|no>]
add_test_queue() {
  local model
  model="$(CUPS_SERVER="$1" lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt\.ppd/ { print $1; exit }')"
  if [ -z "$model" ]; then
    echo "no CUPS-PDF driver among the installed printer drivers" >&2
    return 1
  fi
  # cups-pdf reads the configuration named after the device URI's instance:
  # one per queue of this run, so that neither two servers nor two runs at
  # once share an output directory.
  local d pdf instance conf
  d="$(dirname "$1")"
  pdf="$d/pdf"
  instance="kaldiron${kaldiron_cups_dir##*.}$(basename "$d" | tr -cd 'a-z0-9')"
  conf="/etc/cups/cups-pdf-$instance.conf"
  mkdir -p "$pdf"
  chmod 1777 "$pdf"
  printf 'Out %s\nAnonDirName %s\nLabel 0\n' "$pdf" "$pdf" > "$conf"
  kaldiron_cups_pdf_confs+=("$conf")
  CUPS_SERVER="$1" lpadmin -p KaldironPDF -E -v "cups-pdf:/$instance" -m "$model" 2>/dev/null
  # Keep the text as text in the file the queue writes, so that the tests can
  # read it: cairo turns the PDF into PostScript for cups-pdf (Ghostscript
  # and poppler's pdftops draw the glyphs as outlines), and Ghostscript writes
  # PDF 1.4 (at the driver's default 1.2 it drops the embedded fonts).
  CUPS_SERVER="$1" lpadmin -p KaldironPDF -o pdftops-renderer-default=pdftocairo -o PDFVer=1.4
  [ "$2" = yes ] && CUPS_SERVER="$1" lpadmin -d KaldironPDF
  [ "$3" = no ] && CUPS_SERVER="$1" cupsdisable KaldironPDF
  [ "${4:-yes}" = no ] && CUPS_SERVER="$1" cupsreject KaldironPDF
  return 0
}

start_test_cups() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "== not root: no private CUPS server, the tests on a real print queue are skipped"
    return 0
  fi
  kaldiron_cups_dir="$(mktemp -d /tmp/kaldiron-cups.XXXXXX)"
  chmod 755 "$kaldiron_cups_dir"
  trap stop_test_cups EXIT
  echo "== private CUPS servers for the printing tests"
  start_one_test_cups principal
  export KALDIRON_CUPS_PRINCIPAL="$kaldiron_cups_socket"
  add_test_queue "$KALDIRON_CUPS_PRINCIPAL" yes yes
  # Queue defaults that are not the sheet's: a job takes them for whatever
  # it does not say, so the sheet's job must say one copy, one-sided, A4.
  CUPS_SERVER="$KALDIRON_CUPS_PRINCIPAL" lpadmin -p KaldironPDF -o copies-default=2 \
    -o sides-default=two-sided-long-edge -o media-default=na_letter_8.5x11in
  start_one_test_cups sans_defaut
  export KALDIRON_CUPS_SANS_DEFAUT="$kaldiron_cups_socket"
  add_test_queue "$KALDIRON_CUPS_SANS_DEFAUT" no yes
  start_one_test_cups vide
  export KALDIRON_CUPS_VIDE="$kaldiron_cups_socket"
  start_one_test_cups arretee
  export KALDIRON_CUPS_ARRETEE="$kaldiron_cups_socket"
  add_test_queue "$KALDIRON_CUPS_ARRETEE" yes no
  start_one_test_cups refusee
  export KALDIRON_CUPS_REFUSEE="$kaldiron_cups_socket"
  add_test_queue "$KALDIRON_CUPS_REFUSEE" yes yes no
  start_one_test_cups limitee
  export KALDIRON_CUPS_LIMITEE="$kaldiron_cups_socket"
  add_test_queue "$KALDIRON_CUPS_LIMITEE" yes yes
  limit_test_cups limitee 4k
  start_one_test_cups suspendue
  export KALDIRON_CUPS_SUSPENDUE="$kaldiron_cups_socket"
  add_test_queue "$KALDIRON_CUPS_SUSPENDUE" yes yes
  start_one_test_cups clavier
  export KALDIRON_CUPS_CLAVIER="$kaldiron_cups_socket"
  add_test_queue "$KALDIRON_CUPS_CLAVIER" yes yes
  start_one_test_cups ecrans
  export KALDIRON_CUPS_ECRANS="$kaldiron_cups_socket"
  add_test_queue "$KALDIRON_CUPS_ECRANS" yes yes
  [ -x /usr/bin/python3 ] || { echo "python3 is missing (package python3)" >&2; return 1; }
  local mode variable
  for mode in muet recherche document sourd coupe lent; do
    start_fake_cups "$mode"
    variable="KALDIRON_CUPS_$(tr '[:lower:]' '[:upper:]' <<<"$mode")"
    export "$variable=$kaldiron_cups_socket"
  done
  mkdir -p "$kaldiron_cups_dir/injoignable"
  export KALDIRON_CUPS_INJOIGNABLE="$kaldiron_cups_dir/injoignable/cups.sock"
  # A default destination from the environment would hide the servers' own.
  unset PRINTER LPDEST
}
