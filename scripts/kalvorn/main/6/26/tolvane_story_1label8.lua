local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('お前と過ごした日々は、俺にとって天下より\nも重い。');","KWA();","NAM('カルヴォルン');","MES('――行くぞ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……！');","KWA();","EEN('label9');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
