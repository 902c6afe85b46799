local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺たちは四人で一つだって、大将が言ってた\nだろ。一人で抱え込むなよ。');","KWA();","EEN('label17');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
