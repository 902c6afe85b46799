local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01bb_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、必ず来い。');","KWA();","NAM('カルヴォルン');","MES('当日の出迎えは、セスマイアとオルラヴィン\nに任せてある。');","KWA();","EEN('NULL');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
