local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_02aa_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……そうかよ。');","KWA();","NAM('セスマイア');","MES('俺だって、家主さんに礼の一つくらい言いた\nかったんだけどな。');","KWA();","EEN('label4');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
