local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('オルラヴィンも、あなたの帰りを待っている\nはずですから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんまで、そんなふうに言って\nくれるなんて)');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
