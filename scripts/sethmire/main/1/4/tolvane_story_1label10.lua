local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('お、おい、引っぱるなって。まだ鉄の箱の持\nち主に謝ってないのに。');","KWA();","EEN('label11');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
