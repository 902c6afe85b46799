local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('貴様は好きにせよ。');","KWA();","NAM('カルヴォルン');","MES('庭の草木をいじるなり、書を読むなり、これ\nまでどおりでよい。');","KWA();","NAM('カルヴォルン');","MES('放っておいても、何か拾ってくる男だ。');","KWA();","EEN('label6');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
