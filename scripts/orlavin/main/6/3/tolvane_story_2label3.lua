local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_03ba_up.png","chara/qk_03_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('車を返してこないといけないんだ。少し遅く\nなる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……待ってますから。');","KWA();","EEN('NULL');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
