local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('遊び道具じゃないなら、なおさら知りたいだ\nろ。どうやって動いてるんだ？');","KWA();","NAM('セスマイア');","MES('ゆうべなんか、あの灯りがどうやってつくの\nか、ひと晩じゅう気になってたんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひと晩じゅうって……ちゃんと眠れたんです\nか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('目が少し赤いですよ。');","KWA();","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
