local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_02ac_lg_m.png","chara/qk_02_f2a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('見ろよ、軍師殿も一緒だぜ！');","KWA();","EEN('label12');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
