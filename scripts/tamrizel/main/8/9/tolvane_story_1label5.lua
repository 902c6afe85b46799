local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('三日後か。もう、そんなに近いんだね。');","KWA();","NAM('オルラヴィン');","MES('家主さんに、まだ何もお礼ができていないの\nに。');","KWA();","EEN('label6');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
