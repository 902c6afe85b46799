local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('嵐の夜、雷が落ちる刻に、家のいちばん高い\n場所に立つ。');","KWA();","NAM('オルラヴィン');","MES('この家なら、カルヴォルンの屋根裏だね。');","KWA();","EEN('label4');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
