# Reads the output of kate-syntax-highlighter --output-format=ansi
# --syntax-trace=format, its colour codes removed, and prints for each story
# line the kinds of its runs as lines.tsv writes them. After each line comes
# a line of "|", one where each run starts, then lines that name the runs'
# formats, each name starting under its "|" after a blank or a "|" (several
# to a line when they fit). An empty line still gets the format of its
# context, which is no run.
function kind(name) {
  return name == "Plain Text" ? "text" : name == "Explicit Text" ? "explicit" : name == "Page Break" ? "pagebreak" \
    : name == "End Mark" ? "endmark" : tolower(name)
}
function emit(   i, out, last) {
  out = ""; last = ""
  for (i = 1; i <= runs; i++) {
    if (named[i] == last) continue
    out = out (out == "" ? "" : " ") named[i] (column[i] == 0 ? "" : "@" column[i])
    last = named[i]
  }
  print (out == "" || empty ? "-" : out)
  runs = 0
}
BEGIN {
  split("Plain Text|Explicit Text|Comment|Keyword|Argument|Separator|Continuation|Page Break|End Mark|Unshown", names, "|")
  state = "line"
}
{
  if (state == "after line") {
    if ($0 ~ /^[ |]*[|][ |]*$/) {
      runs = 0; found = 0
      for (c = 1; c <= length($0); c++)
        if (substr($0, c, 1) == "|") { column[++runs] = c - 1; named[runs] = "" }
      state = "names"
      next
    }
    emit()
    state = "line"
  }
  if (state == "names") {
    for (i = 1; i <= runs; i++) {
      c = column[i] + 1
      if (named[i] != "" || (c > 1 && substr($0, c - 1, 1) !~ /[ |]/)) continue
      for (n in names)
        if (substr($0, c, length(names[n])) == names[n]) { named[i] = kind(names[n]); found++; break }
    }
    if (found == runs) { emit(); state = "line" }
    next
  }
  empty = ($0 == "")
  state = "after line"
}
END { if (state == "after line") emit() }
