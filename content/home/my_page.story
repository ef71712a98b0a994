# Played on entering My Page, once, on the second day.
ticket 400301
@ scene=bedroom music=2 enter=S/right
S:smile おはようございます、＠様。王宮のベッドには慣れましたかな。
H ふかふかすぎて、夜中に二度も沈みかけました。
S:normal それは何より。さて、歴代の女王陛下には、毎朝の習わしがございます。
@ item=calendar
S この暦に、王冠の印をひとつ。それだけでございます。
H 水やりと同じですね。毎日少しずつ。
@ item=none
S:smile 印が並びましたら、ささやかな贈り物も。さっそくご覧くださいませ。
