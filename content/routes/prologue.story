actor H ＠
actor L レオンハルト 1
actor JULIUS ユリウス 2
actor GARETH ガレス 3
actor C シリル 4
actor NOEL ノエル 5
actor VICTOR ヴィクトル 6
actor E エミリオ 7
actor RASHID ラシード 8
actor FINN フィン 9
actor OSCAR オスカー 10
actor S セバスチャン 11
actor LUCIEN ルシアン 12
actor ME わたし
actor GIRL 女の子
actor LADY 貴婦人

# Chapter 1: the rose opens.
ticket 101
@ scene=town music=7 weather=flowers
鐘と薔薇の国、ドルヴェル。この国の女王は、血筋ではなく一輪の花が選ぶ。
王宮の白薔薇レヴューダを咲かせた者が、次の女王。けれど蕾は、もう二十年も閉じたままだ。
@ scene=flower-shop
――もっとも、下町の花屋には関係のない話。今朝までは、そう思っていた。
@ enter=FINN/left sound=206
FINN:smile おはよう！　王宮から預かりものだ。枯れかけの鉢を、町じゅうの花屋に見せて回ってるんだと。
@ item=leaf
ME かわいそうに。立派な鉢だけど、根が窮屈そう。それに、ずっと見張られていたのね。
@ item=none
ME もう大丈夫。咲かなくてもいいから、今日はゆっくりお水を飲んでね。
@ flash sound=203 music=none/cut item=white-rose/cut weather=sparkles
指先がふれた、そのとき。かたい蕾が、ため息をつくようにほどけた。
@ item=none/top bounce
FINN:surprised さ、咲いた……。おい、それ、レヴューダだぞ！
@ enter=S/right music=2/late
S:smile 二十年、待ちくたびれたぞ。王宮執事のセバスチャンだ。
@ mission=17
S:normal 未来の女王陛下と呼ぶには、まだ早いな。名前を聞かせてもらおう。
S:smile いい名前だ、＠。さあ来い、表に馬車を待たせてある。

ticket 102
@ scene=palace music=2 sound=202
エプロンを外す暇もなかった。馬車は坂をのぼり、見上げるだけだった白い門をくぐった。
H あの、何かの間違いです。わたし、お水をあげただけで……。
S 歴代の女王陛下も、みな同じことを言ったそうだ。
@ scene=bedroom
S 今日からここがお前の部屋だ。店が三軒は入る広さだが、じきに慣れる。
S 即位は百日後、真夏の「ヴェゾルの夜会」。それまでに、女王の務めを叩きこむ。
H 百日……。種をまいて、花が咲くくらいの時間しかないんですね。
S:smile なら、じゅうぶんということだな。
@ mission=23
S まずは着替えだ。ささやかだが、ひと揃い用意しておいた。
S 鏡はあっちだ。お前らしい姿で来い。

ticket 103
@ scene=hall music=5
広間の扉が開くと、百の視線がいっせいに刺さった。
VICTOR 宰相のヴィクトルです。率直に申し上げて、私は花の気まぐれに国を預けたくない。
VICTOR 夜会の晩までに白薔薇が散れば、この話は白紙。よろしいですね。
膝が震える。帰りたい。でも、壇上の白薔薇は、心細そうにうつむいて見えた。
? 0 0 この花を置いて帰れません
H わたしが咲かせた花です。最後まで、わたしが面倒を見ます。
? 0 0 まず窓を開けてください
H ここは風が通りません。これでは花も人も、うつむいてしまいます。
=
VICTOR:surprised ……ほう。
@ music=2 enter=S/right
S:smile それからもうひとつ。女王は夜会で、生涯の伴侶を選ぶならわしだ。
@ bounce sound=209
H は、伴侶！？　それは馬車の中で言ってください！

# Chapter 2: three meetings.
ticket 201
@ scene=corridor music=2
翌朝。さっそく迷子になった私は、角を曲がったところで誰かの胸にぶつかった。
@ shake vibrate
L:angry 前を見て歩け。……ああ、お前が例の花屋か。
L:normal レオンハルトだ。先王の甥で、薔薇が咲かなければ国を預かるはずだった男だ。
H それは……ごめんなさい。
L:angry 謝るな。王になる者が、軽々しく頭を下げるんじゃない。
L:normal 言っておくが、俺は認めていない。せいぜい百日、あがいてみせろ。
L:closed ……それと、食堂は逆だ。突き当たりを左。段差があるから裾を踏むなよ。
@ exit=L/right sound=206
言うだけ言って、彼は行ってしまった。
H （怖い人。……でも、どうして食堂を探しているってわかったんだろう）
返事のかわりに、おなかが鳴った。

ticket 202
@ scene=garden/evening music=1
夕方、白薔薇を庭へ植え替えた。脚立にのぼって、日よけの布を結ぼうとしたとき――
@ shake vibrate sound=207 music=none/cut
H きゃっ……！
@ enter=C/bottom music=3/late
C:surprised ……お怪我は。
地面のかわりに、紺色の腕が私を受け止めていた。
C:normal 近衛騎士のシリルです。本日より、護衛を務めます。
H ありがとう。いつからそこに？
C 朝からです。
H 朝から！？　声をかけてくれたらよかったのに。
C:closed 花と、お話し中でしたので。
C:blush ……脚立は、私が押さえます。続きをどうぞ。

ticket 203
@ scene=library/night music=1
夜は図書室で授業。けれど、本の山の向こうから聞こえてくるのは寝息だった。
E:closed ん……。おや、もう星が出ている。おはよう。
E:smile 王室天文官のエミリオ。君の先生だよ。歴史と法律と、上手な居眠りを教える。
H わたし、学校にはほとんど行っていなくて。きっと、がっかりさせます。
E:normal では問題。チューリップを植えるのは、いつ？
H 秋です。冬の寒さに当てないと、春に咲かないから。
E:smile 正解。半年先のために今日の土を掘る。それを政治というんだ。
@ weather=stars sound=203
E ほらね。君はもう、いちばん難しいところを知っている。
この王宮に来て初めて、うまく息ができた気がした。

# Chapter 3: the eve of the choice.
ticket 301
@ scene=balcony/night music=3 weather=stars
バルコニーから、下町の灯りが見えた。たった数日で、ずいぶん遠くへ来てしまった。
S 夜風は体に障るぞ。……心細いか。
H 少しだけ。でも、思っていたより、ひとりじゃないみたい。
S:smile 明日からは後見役をひとり選んで、百日をともに歩いてもらう。
@ scene=corridor tone=sepia filter=memory
L せいぜい百日、あがいてみせろ。
@ scene=garden/evening tone=sepia filter=memory
C:blush 脚立は、私が押さえます。
@ scene=library/night tone=sepia filter=memory
E:smile 君はもう、いちばん難しいところを知っている。
@ scene=balcony/night blackout sound=205
目を閉じると浮かぶ顔がある。胸の奥で、小さな蕾が動いた。
@ cut
S:smile 返事は明日の朝でいい。今夜の差し入れは、プレゼントボックスに届けておいた。

# Told outside the routes: when the newcomer's board is full, and by the first gacha.
ticket 400101
@ scene=garden music=1 weather=sunbeams
王宮の暮らしにも慣れてきた午後。庭に呼ばれて行くと、お茶の支度ができていた。
S:smile はじめの課題をすべて終えた祝いだ。言い出したのが誰かは、内緒だそうだ。
@ exit=S
テーブルの前には、腕を組んだ先客がいる。
@ crowd
L:closed 俺ではないぞ。菓子が余っていただけだ。
E:smile 三日前から厨房に通って、余らせていたよね。
@ bounce
L:angry エミリオ！
@ enter=C/top sound=207
頭上の枝が揺れて、花かごを抱えた騎士が降ってきた。
C ……花は、私が摘みました。茎の長さが揃わず、申し訳ありません。
@ item=tea/bottom
E:smile お茶は僕。少し渋いのは、蒸らすあいだに寝たからだよ。
@ item=none/bottom
不揃いの花と、渋いお茶と、多すぎるお菓子。
H ふふっ。こんなに素敵なお茶会、はじめてです。
@ effect=141 sound=203
三人がそろって目をそらしたので、私はもう一度笑ってしまった。
@ exit=C/top
照れたシリルは、木の上の持ち場へ戻っていく。
@ exit=E/bottom
エミリオは芝生に沈んで、さっそく寝息を立てはじめた。

ticket 400201
@ scene=town music=7
久しぶりの下町。広場の隅に、ハートの形をした古いくじ引き箱が出ていた。
FINN:smile よう、未来の女王さま！　うちの新商品だ。一回まわしていけよ。
H 何が当たるの？
FINN:normal 服に、手紙に、誰かさんのないしょ話。想う相手がいるほど、よく当たる。
@ item=key/right
差し出された小さな鍵を、箱の横に差しこむ。
@ item=none/cut
かちり、と中で歯車がかみ合った。
@ item=heart/left sound=203
取っ手をまわすと、ころん、と薔薇色の玉が転がり出た。
@ item=none/right
FINN:surprised いきなり当たりかよ。……へえ。いるんだ、そういう相手。
H ち、違うってば！
FINN:smile ま、がんばれよ。泣かされたら言え。請求書を山ほど送りつけてやる。
変わらない幼なじみの声に背中を押されて、私は坂の上の王宮へ歩き出した。
