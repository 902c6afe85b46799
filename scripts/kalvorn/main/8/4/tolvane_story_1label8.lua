local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f10a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、やめよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やめません。');","KWA();","NAM('カルヴォルン');","MES('……ならば申せ。お前にとって、俺は何だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなの……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('決まってるじゃないですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんは……私の――');","KWA();","EEN('NULL');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
