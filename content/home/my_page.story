# Played on entering My Page, once, on the second day.
ticket 400301
@ scene=bedroom music=2 enter=S/right
S:smile おはよう、＠。王宮のベッドには慣れたか。
H ふかふかすぎて、夜中に二度も沈みかけました。
S:normal それは何よりだ。さて、歴代の女王陛下には、毎朝の習わしがある。
@ item=calendar
S この暦に、王冠の印をひとつ押すだけだ。
H 水やりと同じですね。毎日少しずつ。
@ item=none
S:smile 印が並べば、ささやかな贈り物もある。さっそく見てこい。
