; トルヴェのデモストーリー。このファイルはシフトJISで保存しています。
frame=640,480,1
color=FFFFFF,000000,FFFFFF,000000
cls
deffont=ＭＳ ゴシック,16
loc=2,1
トルヴェへようこそ。
これは絵入りの物語を一ページずつ読むためのビューアです。

Enter、スペース、左クリックで次のページへ進みます。
Shift を押しながら左クリックすると、同じページをもう一度表示します。
右クリックか Esc でメニューが開きます。
loc=2,B-3
font=,10
（ページの区切りは「//」の一行です）
//
color=E0F0FF,402000,FFFFFF,000000
loc=2,1
font=,16
文字の位置
font=,12
loc=4,4
txt=loc= は文字のマス目で位置を決めます（ここは 4,4）。
vloc=320,160
txt=vloc= はピクセルで決めます
（ここは 320,160）
loc=C-10,C
まん中から左へ十マス。
loc=R-24,B-2
右下から数えた位置。
//
color=F0FFF0,004000,FFFFFF,000000
loc=2,1
行の続きと文字の間隔
loc=2,3
一行の最後に「;」を書くと、;
次の行が同じ行に続きます。
space=2,4
間隔を広げた文字は、
一字ごとに二ピクセル空きます。

space=0,0
間隔を元に戻しました。
txt=;で始まる行も txt= で書けば表示されます。
//
color=FFF8E0,000080,FFFFFF,000000
loc=2,1
フォントと色
loc=2,3
font=ＭＳ 明朝
明朝体の文字です。
font=ＭＳ ゴシック,16
少し大きなゴシック体。
font=,10
小さな文字。
font=,12
color=,0000C0
赤い文字、;
color=,C00000
青い文字、;
color=,008000
緑の文字。
//
color=FFFFFF,000000,FFFFFF,000000
backpic=brick.bmp
pic=hills.bmp,C,C
loc=2,1
絵の配置
loc=2,B-2
（backpic= で壁紙を敷き、pic= で絵をまん中に置きました）
//
color=FFFFF0,000000,FFFFFF,000000
loc=2,1
切り抜きと拡大
vpic=sprites.bmp,40,80,,0,0,32,32
vpic=sprites.bmp,100,80,,32,0,32,32
vpic=sprites.bmp,160,80,,64,0,32,32
vpic=sprites.bmp,240,64,200,0,0,32,32
vpic=sprites.bmp,330,64,200,64,0,32,32
pic=hills.bmp,R-2,B-1,50
vloc=40,200
一枚の絵から三つを切り抜き、二つは二倍にしました。
vloc=40,224
右下の風景は半分の大きさです。
//
color=FFFFFF,000000,FFFFFF,000000
hicolor=1
loc=2,1
256色モード
loc=2,3
256色の画面では、このページの顔を一枚ずつ表示します。
loc=2,4
ページをめくるたびに次の顔が現れます。
vpic=face1.bmp,100,160
vpic=face2.bmp,260,160
vpic=face3.bmp,420,160
//
hicolor=0
color=FFFFFF,000000,FFFFFF,000000
loc=2,1
テキスト文書
doc=lines.text,4,3
loc=2,B-2
（doc= で別のテキストファイルをそのまま表示しました）
//
color=000000,FFFFFF,000000,FFFFFF
loc=C-12,C-1
おしまい。
loc=C-18,C+1
次のページで最初に戻ります。
///
この行は表示されません。
