" Writes the file type of the current buffer, then for each of its lines the
" kinds of the line's runs as lines.tsv writes them, into the file $RUNS_OUT.
let s:kinds = {
      \ 'tolveText': 'text', 'tolveContinuation': 'continuation', 'tolveComment': 'comment',
      \ 'tolveKeyword': 'keyword', 'tolveArguments': 'argument', 'tolveSeparator': 'separator',
      \ 'tolveExplicitText': 'explicit', 'tolvePageBreak': 'pagebreak', 'tolveEndMark': 'endmark',
      \ 'tolveUnshown': 'unshown'}

function s:runs(lnum) abort
  let runs = []
  let last = ''
  let byte = 0
  let column = 0
  for char in split(getline(a:lnum), '\zs')
    let name = synIDattr(synID(a:lnum, byte + 1, 1), 'name')
    let kind = get(s:kinds, name, name ==# '' ? 'none' : name)
    if kind !=# last
      call add(runs, column == 0 ? kind : kind . '@' . column)
      let last = kind
    endif
    let byte += len(char)
    let column += 1
  endfor
  return empty(runs) ? '-' : join(runs)
endfunction

call writefile(['filetype ' . &filetype] + map(range(1, line('$')), 's:runs(v:val)'), $RUNS_OUT)
qall!
