local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……それで。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは筒先から目をそらさない\nまま、一歩前へ出た。');","KWA();","NAM('カルヴォルン');","MES('敵の居所を聞いて、どうするつもりだ。');","KWA();","EEN('label9');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
