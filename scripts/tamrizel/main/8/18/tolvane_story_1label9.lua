local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_03ac_up.png","chara/qk_03_f6a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('揺らぎが来る。皆、社の中へ入ろう。');","KWA();","EEN('label10');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
