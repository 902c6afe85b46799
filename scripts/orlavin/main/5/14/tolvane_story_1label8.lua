local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……ったく。');","KWA();","NAM('セスマイア');","MES('しょうがねえ。大将には俺から言っとく。');","KWA();","EEN('label9');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
