local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おやすみ、$FIRSTNAMEさん。待たずに寝てね。');","KWA();","EEN('label2');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
