local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('この丸くて平たいもの、上に溶けた乳が乗っ\nているね。不思議な香りだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ピザっていうんです。手でちぎって食べるん\nですよ。');","KWA();","NAM('オルラヴィン');","MES('手で？\u3000……本当だ、よく伸びる。うん、お\nいしい！\u3000君も、ほら。');","KWA();","EEN('label8');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
