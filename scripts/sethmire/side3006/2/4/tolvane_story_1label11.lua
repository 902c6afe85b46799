local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('今日はほんとに、ありがとな、$FIRSTNAMEちゃ\nん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こちらこそ。……大好きです、セスマイア\nさん)');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
