local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('でも、頑固な人ほど、本当は誰かに止めてほ\nしいものだよ。');","KWA();","NAM('榊');","MES('……これは、昔の弟子のただの勘だけどね。');","KWA();","EEN('label9');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
