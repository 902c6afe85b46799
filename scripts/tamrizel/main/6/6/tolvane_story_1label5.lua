local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_02ca_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('あいつ、こっちに来たばっかの頃は、俺たち\nともろくに口をきかなかったんだぜ。');","KWA();","NAM('セスマイア');","MES('城でもそうさ。いつも一人で、殿のことばっ\nかり考えてた。');","KWA();","EEN('label6');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
