# Ends the Editor a test started in its project folder ($work/project).
# The Editor runs as a child of the Wine launcher: its processes are found
# by their folder, this test's project.
kill_editor() {
  local p
  for p in /proc/[0-9]*; do
    case ${p#/proc/} in "$$" | "$BASHPID") continue ;; esac
    [ "$(readlink "$p/exe" 2>/dev/null)" = "$(command -v bash)" ] && continue
    [ "$(readlink "$p/cwd" 2>/dev/null)" = "$work/project" ] && kill -9 "${p#/proc/}" 2>/dev/null || true
  done
}
