; A picture story turned a hundred thousand times to watch memory.
cls
backpic=TILE.BMP
pic=FACE.BMP,C,C
一ページ目
//
color=FFFFFF,000000
vpic=FACE.BMP,4,4,50
pic=FACE.BMP,R,B,,4,4,8,8
doc=NOTE.TXT,1,1
//
backpic=TILE.BMP,50
vpic=TILE.BMP,10,10,300
三ページ目;
続き
///
