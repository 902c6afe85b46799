local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('隠さなくてもいいんだよ。あの人は、加減と\nいうものを知らないから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に大丈夫です。怪我もしてませんし。');","KWA();","NAM('オルラヴィン');","MES('……なら、どうして目を合わせてくれないん\nだい？');","KWA();","EEN('label4');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
