local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……タムリゼルのことだ。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、今日はあやつに、あまり近づかぬ\nようにせよ。');","KWA();","NAM('カルヴォルン');","MES('揺らぎがお前たち二人に重なって起きるのな\nら、離しておくに越したことはない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
