local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('二度と滑らねえように、折っといてやるよ。');","KWA();","NAM('セスマイア');","MES('安心しろ。一本だけだ。');","KWA();","EEN('label9');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
