local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('蓮司に教わった「きゅうきゅうばこ」が、早\n速役に立つね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……それじゃあ、お願いします。');","KWA();","NAM('オルラヴィン');","MES('少し染みるよ。我慢してね。');","KWA();","EEN('label6');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
