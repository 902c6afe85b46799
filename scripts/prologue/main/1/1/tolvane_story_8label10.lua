local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01a_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺が見てくる。お前はここを動くな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、ちょっと待って……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一人にされるのも、それはそれで怖いんだ\nけど……！)');","KWA();","EEN('label11');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
