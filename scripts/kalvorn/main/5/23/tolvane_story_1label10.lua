local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01bb_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('戻っておったか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今の方は……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんのこと、「柊様」って呼ん\nでましたけど。');","KWA();","EEN('label11');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
