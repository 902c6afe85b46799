local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('へへっ、俺も手伝ったんだぜ。今日は焦がし\nてねえからな！');","KWA();","NAM('セスマイア');","MES('おーい、大将、タムリゼル！\u3000家主さんのお\n帰りだぞ！');","KWA();","EEN('label11');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
