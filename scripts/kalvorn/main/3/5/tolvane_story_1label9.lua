local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('わかっておる。昨夜、嫌というほど思い知っ\nた。');","KWA();","NAM('カルヴォルン');","MES('馬で少し駆けただけで、あの騒ぎだ。この世\nは、まこと窮屈よ。');","KWA();","EEN('label10');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
