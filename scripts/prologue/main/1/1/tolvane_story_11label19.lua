local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01a_lg_r.png","chara/qk_01_f2_lg_r.png","chara/qk_03a_lg_l.png","chara/qk_03_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの……私、皆さんのことを夢で見たことが\nあるんです。');","KWA();","NAM('カルヴォルン');","MES('夢か。……戯言と切り捨てるのは、たやすい\nがな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('信じて、もらえませんよね……。');","KWA();","EEN('label20');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
