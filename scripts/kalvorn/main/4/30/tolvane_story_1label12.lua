local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……ところで、タムリゼルはどうした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういえば、さっきから姿が見えませんね。');","KWA();","NAM('カルヴォルン');","MES('今宵、揺らぎについての策を聞かせると、あ\nやつは言うておったが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん……まだ、具合が悪いのか\nな)');","KWA();","EEN('NULL');"] ]]
function story_1100040030()
	setupResource(a)
	startScript(b)
end
story_1100040030()
