local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさんに、月を見せたいんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……じゃあ、少しだけ。');","KWA();","NAM('オルラヴィン');","MES('よかった。さあ、こっちだよ。');","KWA();","EEN('NULL');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
