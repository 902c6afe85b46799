local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('さて、$FIRSTNAMEちゃん。飯にしようぜ、飯！');","KWA();","NAM('セスマイア');","MES('台所の手伝いなら俺に任せとけ。刃物の扱い\nには慣れてるからさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(刀と包丁は違うんだけどな……。でも、な\nんだか元気が出てきた)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
