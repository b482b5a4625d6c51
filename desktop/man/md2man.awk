# md2man.awk: turns the story format reference (Markdown) into its manual
# page, so that the page and the reference are one text.
#
#   awk -v name=tolve-story -v section=5 -v summary="..." -v source="TOLVE 1.35.0" \
#       -v date="December 2026" -v manual="File Formats" -f md2man.awk REFERENCE.md
#
# It knows the Markdown the reference is written in, no more: headings of
# levels 1 to 3, paragraphs, "-" and "1." lists whose lines go on indented,
# fenced blocks, tables, and `code`, **bold**, *emphasis* and [links](...)
# within lines. Plain POSIX awk (mawk does), so the build needs nothing new.

function replaceAll(text, from, to,    out, at) {
    out = ""
    while ((at = index(text, from)) > 0) {
        out = out substr(text, 1, at - 1) to
        text = substr(text, at + length(from))
    }
    return out text
}

# Backslashes are groff's escape character; "\e" prints one.
function escapeText(text) {
    return replaceAll(text, "\\", "\\e")
}

# Code is set in bold, and its hyphens are minus signs, as options are;
# "\%" before it keeps it from being hyphenated.
function escapeCode(text) {
    return replaceAll(escapeText(text), "-", "\\-")
}

# Replaces each pair of marker around some text by opening ... closing.
function pairs(text, marker, opening, closing,    out, at, rest, end) {
    out = ""
    while ((at = index(text, marker)) > 0) {
        rest = substr(text, at + length(marker))
        end = index(rest, marker)
        if (end == 0)
            break
        out = out substr(text, 1, at - 1) opening substr(rest, 1, end - 1) closing
        text = substr(rest, end + length(marker))
    }
    return out text
}

# [text](target) keeps only the text: the targets are places in the
# Markdown file or other files beside it.
function links(text,    out, opening, middle, closing) {
    out = ""
    while ((opening = index(text, "[")) > 0) {
        middle = index(substr(text, opening), "](")
        closing = middle ? index(substr(text, opening + middle + 1), ")") : 0
        if (middle == 0 || closing == 0)
            break
        out = out substr(text, 1, opening - 1) substr(text, opening + 1, middle - 2)
        text = substr(text, opening + middle + closing + 1)
    }
    return out text
}

function prose(text) {
    text = links(escapeText(text))
    text = pairs(text, "**", "\\fB", "\\fR")
    return pairs(text, "*", "\\fI", "\\fR")
}

# Text between backticks is code; the rest is prose.
function inline(text,    out, at, rest, end) {
    out = ""
    while ((at = index(text, "`")) > 0) {
        rest = substr(text, at + 1)
        end = index(rest, "`")
        if (end == 0)
            break
        out = out prose(substr(text, 1, at - 1)) "\\fB\\%" escapeCode(substr(rest, 1, end - 1)) "\\fR"
        text = substr(rest, end + 1)
    }
    return out prose(text)
}

# A line of text that begins with a dot or an apostrophe would be a request.
function emit(text) {
    if (text ~ /^[.']/)
        text = "\\&" text
    print text
}

function trim(text) {
    sub(/^[ \t]+/, "", text)
    sub(/[ \t]+$/, "", text)
    return text
}

function flush() {
    if (pending != "")
        emit(inline(pending))
    pending = ""
}

function cells(line, out,    count, i) {
    line = trim(line)
    sub(/^\|/, "", line)
    sub(/\|$/, "", line)
    count = split(line, out, "|")
    for (i = 1; i <= count; ++i)
        out[i] = trim(out[i])
    return count
}

# A table becomes a list tagged by its first column; further columns are
# named by their headings when there are more than two.
function tableRow(line,    row, count, i, body) {
    count = cells(line, row)
    if (tableLine == 0) {
        headings = count
        for (i = 1; i <= count; ++i)
            heading[i] = row[i]
        return
    }
    if (tableLine == 1)
        return
    print ".TP"
    emit(inline(row[1]))
    body = ""
    for (i = 2; i <= count; ++i) {
        if (body != "")
            body = body "; "
        if (count > 2)
            body = body "\\fI" inline(heading[i]) "\\fR: "
        body = body inline(row[i])
    }
    emit(body)
}

function header() {
    print ".\\\" Made from the Markdown reference by md2man.awk; edit that instead."
    printf ".TH %s %s \"%s\" \"%s\" \"%s\"\n", toupper(name), section, date, source, manual
    print ".SH NAME"
    print name " \\- " summary
    print ".SH DESCRIPTION"
}

BEGIN {
    header()
    pending = ""
    inCode = 0
    inTable = 0
}

inCode {
    if ($0 ~ /^```/) {
        print ".fi"
        print ".RE"
        inCode = 0
        next
    }
    emit(escapeCode($0))
    next
}

/^```/ {
    flush()
    print ".PP"
    print ".RS 4"
    print ".nf"
    inCode = 1
    next
}

/^\|/ {
    if (!inTable) {
        flush()
        inTable = 1
        tableLine = 0
    }
    tableRow($0)
    ++tableLine
    next
}

{ inTable = 0 }

/^# / { flush(); next }

/^## / {
    flush()
    print ".SH " inline(toupper(substr($0, 4)))
    next
}

/^### / {
    flush()
    print ".SS " inline(substr($0, 5))
    next
}

/^[ \t]*$/ { flush(); started = 0; next }

/^- / {
    flush()
    print ".IP \\(bu 2"
    pending = substr($0, 3)
    started = 1
    next
}

/^[0-9]+\. / {
    flush()
    number = $0
    sub(/\..*/, "", number)
    print ".IP " number ". 4"
    pending = $0
    sub(/^[0-9]+\. /, "", pending)
    started = 1
    next
}

{
    if (!started) {
        print ".PP"
        started = 1
    }
    pending = pending == "" ? trim($0) : pending " " trim($0)
}

END {
    flush()
    if (inCode) {
        print ".fi"
        print ".RE"
    }
}
