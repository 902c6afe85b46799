local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('うおっ！？\u3000な、なんだよ急に。');","KWA();","EEN('label8');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
