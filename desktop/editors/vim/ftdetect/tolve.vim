" TOLVE stories (.tlv), in any letter case as Windows archives name them.
autocmd BufNewFile,BufRead *.[tT][lL][vV] setfiletype tolve

" A story is Shift-JIS (code page 932) unless it starts with a byte-order
" mark or is valid UTF-8, as the viewer decides. 'fileencodings' is global,
" so it is set only while a story is read and put back after; a usual
" "ucs-bom,utf-8,default,latin1" would read Shift-JIS as Latin-1.
autocmd BufReadPre,FileReadPre *.[tT][lL][vV]
      \ let s:tolve_fileencodings = &fileencodings |
      \ set fileencodings=ucs-bom,utf-8,cp932
autocmd BufReadPost,FileReadPost *.[tT][lL][vV]
      \ if exists('s:tolve_fileencodings') |
      \   let &fileencodings = s:tolve_fileencodings |
      \   unlet s:tolve_fileencodings |
      \ endif
