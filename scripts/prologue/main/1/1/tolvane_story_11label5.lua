local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ab_up.png","chara/qk_03_f6a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('兜の奥で、瞳が楽しげにきらめいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、さっきまでの二人とは雰囲気が\n違う……)');","KWA();","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
