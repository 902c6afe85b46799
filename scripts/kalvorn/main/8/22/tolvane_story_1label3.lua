local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_02ac_up.png","chara/qk_02_f2a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……って、聞くまでもねえか。');","KWA();","NAM('セスマイア');","MES('大将の顔、ゆるみっぱなしだぜ。');","KWA();","EEN('label4');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
