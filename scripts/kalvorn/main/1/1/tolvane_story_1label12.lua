local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('夢の中で我らを見たと言ったな。俺も、お前\nをどこかで見た気がするのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の夢と、同じ……？)');","KWA();","EEN('label13');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
