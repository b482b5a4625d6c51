" Vim syntax file for TOLVE stories (.tlv).
" A line is a command only when its keyword, in lower case, starts the line:
" "CLS" and " pic=" are printed as text, so they are shown as text.

if exists('b:current_syntax')
  finish
endif

let s:cpo_save = &cpo
set cpo&vim

syntax case match

" Of the items that match at the start of a line Vim takes the one defined
" last, so plain text, what no command is, comes first.
syntax match tolveText /^.\+$/ contains=tolveContinuation
syntax match tolveContinuation /;$/ contained

syntax match tolveComment /^;.*$/

syntax match tolveKeyword /^\%(hicolor\|frame\|deffont\|color\|pic\|vpic\|backpic\|doc\|loc\|vloc\|font\|space\)=/
      \ nextgroup=tolveArguments
" A ";" at the end of a command belongs to its last argument.
syntax match tolveArguments /.*$/ contained contains=tolveSeparator
syntax match tolveSeparator /,/ contained

syntax match tolveKeyword /^cls$/
" The rest of a txt= line is printed as it stands, never split.
syntax match tolveKeyword /^txt=/ nextgroup=tolveExplicitText
syntax match tolveExplicitText /.*$/ contained contains=tolveContinuation

syntax match tolvePageBreak /^\/\/$/
" The viewer never reads past the first "///".
syntax region tolveUnshown matchgroup=tolveEndMark start=/^\/\/\/$/ end=/\%$/

syntax sync fromstart

highlight default link tolveText Normal
highlight default link tolveContinuation SpecialChar
highlight default link tolveComment Comment
highlight default link tolveKeyword Statement
highlight default link tolveArguments Constant
highlight default link tolveSeparator Delimiter
highlight default link tolveExplicitText String
highlight default link tolvePageBreak PreProc
highlight default link tolveEndMark PreProc
highlight default link tolveUnshown Comment

let b:current_syntax = 'tolve'

let &cpo = s:cpo_save
unlet s:cpo_save
