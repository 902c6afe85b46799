local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう。よく眠れたみたいだね。');","KWA();","NAM('オルラヴィン');","MES('見て。この前植えた種から、芽が出てきたん\nだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ、本当だ。小さい芽がいっぱい。');","KWA();","EEN('label9');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
