# The epilogues of the masked ball: the night after the ball with each partner, sold with his clothes.
ticket 510101
@ scene=balcony/night music=6 enter=L/left
L 舞踏会は終わった。……だが、俺はまだ帰る気はない。
H レオンハルト様、仮面はもう外してもいいんですよ？
L:blush 外したら、お前の顔をまともに見られなくなる。
L:smile ……冗談だ。もう一曲だけ、ここで踊れ。俺とふたりで。

ticket 510401
@ scene=corridor/night music=6 enter=C/left
C 皆が帰ったあとの回廊は、静かですね。
H シリルさん、今夜はずっとそばにいてくれましたね。
C:blush 仮面の下でも、あなたを見失うことはありません。
C:smile これからも、どうかおそばに置いてください。

ticket 510701
@ scene=observatory/night music=6 enter=E/left
E:smile 舞踏会のあとは、星を見るのがいちばんだ。
H エミリオ先生、あの明るい星は何という名前ですか？
E:blush まだ名前はないんだ。……きみの名前をつけてもいいかな。
E:smile 今夜のことは、ふたりだけの星図に書いておこう。
