local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_04bc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あの男も、今の揺らぎを感じたはずです。');","KWA();","NAM('タムリゼル');","MES('今ごろ、家主殿に何を告げているのか……。');","KWA();","EEN('label9');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
