local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならばその刻限に、我らが家主のそばにそろ\nうておればよいのだな。');","KWA();","NAM('カルヴォルン');","MES('刻限を読み切れ。それが、貴様の務めだ。');","KWA();","EEN('label7');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
