# The masked ball under the stars: the invitation, and the first night with each partner.
ticket 500001
@ scene=palace/night music=6 enter=S/right
S 招待状だ、＠。今宵、星灯りの仮面舞踏会が開かれる。
H 仮面の舞踏会……？ 顔を隠して踊るんですか？
S:smile そうだ。仮面の下では、身分も名前も関係ない。
S:normal 誰の手を取るか、よく考えておけ。参加の記念の品は、贈り物の箱に入れておいた。

ticket 500002
@ scene=hall/evening music=6 enter=S/right
S 今宵は星灯りの仮面舞踏会だ、＠。王宮じゅうが支度に追われている。
S:smile 仮面をつけて、誰と踊るか選べ。参加するなら、わたしに声をかけろ。

ticket 500101
@ scene=ballroom/night music=6 enter=L/left
L 金の仮面……そなた、＠だな。隠しても分かる。
H どうして分かったんですか？
L:blush ……踊りの足運びが、相変わらずぎこちないからだ。

ticket 500401
@ scene=ballroom/night music=6 enter=C/left
C 仮面をつけていても、お守りする方は間違えません。
H シリルさんこそ、その仮面、とても似合ってます。
C:blush ……恐縮です。今宵は、おそばを離れません。

ticket 500701
@ scene=ballroom/night music=6 enter=E/left
E:smile 星を読むより、仮面の下を読むほうが難しいね。
H エミリオ先生、それは授業ですか？
E:smile いいや。今夜だけは、ただの舞踏会の客だよ。
