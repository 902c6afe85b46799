local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct113.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('一本の傘に、二人で入るとおっしゃるのです\nか、$LASTNAME殿。');","KWA();","NAM('タムリゼル');","MES('……それは、あまりに。');","KWA();","NAM('$OWNER');","NAR('見る間に、タムリゼルさんの耳が赤く染まっ\nていく。');","KWA();","EEN('label5');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
