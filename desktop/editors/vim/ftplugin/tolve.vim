" Vim file type plugin for TOLVE stories (.tlv).

if exists('b:did_ftplugin')
  finish
endif
let b:did_ftplugin = 1

let s:cpo_save = &cpo
set cpo&vim

" Comments are whole lines that begin with ";"; blanks before it would make
" the line text.
setlocal comments=:; commentstring=;%s
" A story line is printed as it stands: Vim must not break or join lines.
setlocal formatoptions-=t formatoptions-=c textwidth=0
" Blanks before a keyword make the line text, so a new line starts at the
" first column whatever the line before it.
setlocal noautoindent nosmartindent nocindent indentexpr=
" :make runs tolve-check on the story.
compiler tolve

let b:undo_ftplugin = 'setlocal comments< commentstring< formatoptions< textwidth<'
      \ . ' autoindent< smartindent< cindent< indentexpr<'
      \ . ' makeprg< errorformat< | unlet! b:current_compiler'

let &cpo = s:cpo_save
unlet s:cpo_save
