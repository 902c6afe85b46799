local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('はいはい、わかってるって。……な、ちょろ\nいもんだろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ちょろいって……聞こえたら、また怒られ\nちゃうのに)');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは私にだけ見えるように、片\n目をつぶってみせた。');","KWA();","EEN('label8');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
