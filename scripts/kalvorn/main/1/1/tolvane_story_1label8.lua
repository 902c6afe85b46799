local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('言葉のとおりだ。お前は今日から、俺の目の\n届くところにいろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('目の届くところって……ここは、私の家なん\nですけど？');","KWA();","NAM('カルヴォルン');","MES('だからこそだ。この屋敷の主が、どこにいる\nかわからぬでは困る。');","KWA();","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
