" Vim compiler file: tolve-check, the checker of TOLVE stories.
" :make checks the current story; its findings, "FILE:LINE: LEVEL: MESSAGE",
" go to the quickfix list. The summary that ends each story is no finding.

if exists('current_compiler')
  finish
endif
let current_compiler = 'tolve'

if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif

let s:cpo_save = &cpo
set cpo&vim

CompilerSet makeprg=tolve-check\ %:S
CompilerSet errorformat=%f:%l:\ %trror:\ %m,
      \%f:%l:\ %tarning:\ %m,
      \%f:%l:\ %tote:\ %m,
      \%-G%f:\ note:\ %m

let &cpo = s:cpo_save
unlet s:cpo_save
