local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_lg_r.png","chara/qk_03_f4_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('悪い、家主さん。俺、口が軽くてよ……。');","KWA();","NAM('セスマイア');","MES('けど、せっかくの飯だ。笑って食おうぜ。');","KWA();","EEN('label13');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
