# Runs the stages of a script one line each: `stage TITLE LOG COMMAND...` runs COMMAND with
# its whole output in LOG and prints the title, the result and the time it took, with the
# test runner's closing lines; a stage that fails prints the end of its log and stops.
# Sourced by scripts/test.sh and scripts/play.sh.

stage() {
  local title=$1 log=$2
  shift 2
  mkdir -p "$(dirname "$log")"
  local start=$SECONDS
  if "$@" >"$log" 2>&1; then
    printf '%-44s ok      %4d s\n' "$title" $((SECONDS - start))
    grep -E '^[0-9]+% tests passed|^(Browser test|  [a-z0-9-]+: played|.*longest task|.*transferred)' "$log" |
      sed 's/^/    /' || true
  else
    printf '%-44s FAILED  %4d s   (whole output: %s)\n' "$title" $((SECONDS - start)) "$log"
    tail -n 120 "$log" | sed 's/^/    /'
    exit 1
  fi
}
