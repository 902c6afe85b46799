local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('民のために主を選ぶと申した男が、私欲で謀\n反など起こすものか。');","KWA();","NAM('カルヴォルン');","MES('記録が何と言おうと、俺は貴様を信じる。');","KWA();","NAM('カルヴォルン');","MES('それが、将たる者の器というものだ。');","KWA();","EEN('label5');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
