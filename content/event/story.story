# The masked ball with each partner, after its first night: the queen's test of beauty, the white rose gown, the
# second night and its choice, and the two ends. Tickets 1 are in event.story.

# レオンハルト
ticket 500102
@ scene=balcony/night music=6 enter=L/left
L 踊りのあとで逃げるとは、いい度胸だな。
H 逃げたんじゃありません。少し、風に当たりたくて。
L:smile ……なら、わたしも付き合おう。星がよく見える。
S 失礼いたします。明晩の舞踏会では、女王候補の装いが審査されるとのことです。
L:normal ＠、舞踏会の華と呼ばれるくらい、磨いておけ。

ticket 500103
@ scene=hall/day music=3 enter=L/left
L 昨夜の審査、見事だった。貴族たちが皆、そなたの話をしている。
H レオンハルト様が、最初に手を取ってくださったからです。
L:blush ……礼など要らん。わたしがそうしたかっただけだ。

ticket 500104
@ scene=corridor/evening music=3 enter=L/left
L 次の夜会は白薔薇の夜だ。女王候補は白いドレスで踊るしきたりがある。
H 白いドレス……持っていません。
L:smile ならば用意しろ。わたしの隣に立つのだからな。

ticket 500105
@ scene=ballroom/night music=6 enter=L/left weather=sparkles
L:surprised ……＠か。白薔薇が、そのまま歩いてきたのかと思った。
H 似合っていますか？
L:blush 聞くな。……似合いすぎている。

ticket 500106
@ scene=ballroom/night music=6 enter=L/left
L 仮面の男が、そなたのことを嗅ぎまわっている。
H 仮面の男……？ 舞踏会の客は、みんな仮面をつけていますよ。
L:angry 金の仮面に黒い羽根だ。見かけたら、わたしから離れるな。

ticket 500107
@ scene=garden/night music=5 enter=L/left
L 捕まえたぞ。……なんだ、叔父上の古い従者か。
H 王家の方々を、陰から守っていたそうですね。
L:smile わたしの選ぶ相手を、見定めに来たらしい。余計な世話だ。

ticket 500108
@ scene=balcony/night music=6 enter=L/left
L ＠。わたしは王になるかもしれない男だ。
L:normal 隣に立つ者は、きっと苦労する。
H それでも、レオンハルト様の隣がいいです。
L:blush ……そうか。

ticket 500109
@ scene=ballroom/night music=6 enter=L/left weather=stars
L 最後の曲だ。仮面を外して、わたしと踊れ。
H はい。……顔が見えると、少し恥ずかしいですね。
L:smile わたしもだ。だが、この顔を覚えておけ。

ticket 500110
@ scene=garden/day music=3 enter=L/left weather=flowers
L 舞踏会が終わっても、わたしは変わらない。
L:smile 朝の薔薇園で、そなたと紅茶を飲む。それだけで十分だ。
H 毎朝、お待ちしています。
L:blush ……遅れたら、許さないからな。

ticket 500111
@ scene=balcony/night music=6 enter=L/left weather=stars
L ＠、この仮面を受け取れ。王家に伝わる、星の仮面だ。
H こんな大切なものを……？
L:blush そなた以外の誰にも、渡すつもりはない。
L:smile 次の舞踏会では、これをつけて、わたしだけと踊れ。

# シリル
ticket 500402
@ scene=corridor/night music=6 enter=C/left
C 夜会の間、ずっと扉の前におりました。ご無事で何よりです。
H シリルさんも、少しは踊ればよかったのに。
C:blush わたしは……護衛ですので。
S 明晩は女王候補の装いの審査がございます。どうぞお支度を。
C:normal 審査の日も、おそばに控えております。

ticket 500403
@ scene=training-yard/day music=3 enter=C/left
C 昨夜の＠様は、誰よりも輝いておられました。
H シリルさんに褒められると、なんだか照れます。
C:blush ……事実を申し上げただけです。

ticket 500404
@ scene=corridor/evening music=3 enter=C/left
C 次の夜会は、白薔薇の夜と聞きました。白いドレスが決まりだとか。
H 白いドレスなんて、持っていなくて。
C:smile では、お支度が整うまで、わたしがお待ちします。

ticket 500405
@ scene=ballroom/night music=6 enter=C/left weather=sparkles
C:surprised ……。
H シリルさん？ どうしたんですか？
C:blush 失礼しました。あまりにお美しくて、言葉を失いました。

ticket 500406
@ scene=ballroom/night music=6 enter=C/left
C ＠様、お下がりください。金の仮面の男が、こちらを見ています。
H 怖い人なんですか？
C:angry 分かりません。ですが、あなたに近づく者は、誰であれ確かめます。

ticket 500407
@ scene=garden/night music=5 enter=C/left
C 正体が分かりました。騎士団の先代の団長です。
H シリルさんの、師匠だった方？
C:smile はい。わたしが守る方を、ひと目見たかったそうです。

ticket 500408
@ scene=balcony/night music=6 enter=C/left
C わたしは騎士です。本当は、あなたと踊る身分ではありません。
H 今夜は仮面の舞踏会です。身分も名前も、関係ないんでしょう？
C:blush ……では、一曲だけ。

ticket 500409
@ scene=ballroom/night music=6 enter=C/left weather=stars
C 最後の曲です。仮面を外しても、よろしいでしょうか。
H はい。シリルさんの顔が見たいです。
C:smile ……あなたの前では、隠しごとができません。

ticket 500410
@ scene=garden/day music=3 enter=C/left weather=flowers
C 舞踏会が終わっても、わたしの務めは変わりません。
C:smile 朝も夜も、あなたのそばでお守りします。
H これからも、よろしくお願いします。
C:blush はい。……ずっと、です。

ticket 500411
@ scene=balcony/night music=6 enter=C/left weather=stars
C ＠様。この剣に誓って、申し上げます。
C:blush わたしは、騎士としてではなく、ひとりの男としてあなたをお慕いしています。
H シリルさん……。
C:smile 次の舞踏会では、仮面なしで、あなたの手を取らせてください。

# エミリオ
ticket 500702
@ scene=observatory/night music=6 enter=E/left
E:smile 舞踏会を抜け出して星を見に来るなんて、悪い生徒だね。
H 先生こそ、どうしてここに？
E:smile 仮面の下で笑うのは、思ったより疲れるんだ。
S 明晩は女王候補の装いが審査されます。お忘れなきよう。
E 審査か。君の輝きを、星図に書き込んでおかないとね。

ticket 500703
@ scene=library/day music=3 enter=E/left
E:smile 昨夜は、観測史上いちばん明るい星を見たよ。
H 新しい星が見つかったんですか？
E:smile 舞踏会の真ん中で。君のことだよ。

ticket 500704
@ scene=corridor/evening music=3 enter=E/left
E 次は白薔薇の夜だそうだね。女王候補は白いドレスで踊るらしい。
H 白いドレス、持っていないんです。
E:smile それは困った。僕の楽しみが、ひとつ減ってしまう。

ticket 500705
@ scene=ballroom/night music=6 enter=E/left weather=sparkles
E:surprised ……これは、授業の予定を組み直さないといけないな。
H どうしてですか？
E:smile 今夜は、君から目を離せそうにないからだよ。

ticket 500706
@ scene=ballroom/night music=6 enter=E/left
E 金の仮面の紳士が、君の名前を尋ねて回っているね。
H 先生のお知り合いですか？
E:normal さあ。でも、星の動きが少しおかしい。気をつけて。

ticket 500707
@ scene=garden/night music=5 enter=E/left
E:smile 謎が解けたよ。あれは、天文台の前の台長だ。
H 先生の先生、ですか？
E:smile 僕が誰に夢中なのか、確かめに来たらしい。困った人だ。

ticket 500708
@ scene=balcony/night music=6 enter=E/left
E 僕はいつも、冗談でごまかしてしまう。
E:normal でも今夜だけは、本当のことを言わせてほしい。
H はい。ちゃんと聞きます。
E:blush ……君が好きだよ、＠。

ticket 500709
@ scene=ballroom/night music=6 enter=E/left weather=stars
E 最後の曲だ。仮面を外して、踊ってくれるかい？
H はい、先生。
E:smile 今夜は先生じゃなくて、エミリオと呼んで。

ticket 500710
@ scene=observatory/day music=3 enter=E/left weather=flowers
E:smile 舞踏会が終わっても、授業は続くよ。
E 星の名前を、ひとつずつ君に教えたいんだ。
H 全部覚えるまで、ずっと通います。
E:blush それは、ずいぶん長い授業になりそうだね。

ticket 500711
@ scene=observatory/night music=6 enter=E/left weather=stars
E ＠、新しい星に名前をつけてもいいと言われたんだ。
E:smile 君の名前をつけたよ。空に、ずっと残る。
H わたしの、名前を……？
E:blush 次の舞踏会も、その次も、君の隣で星を見上げたい。
