local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f6c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('投げ出された私の身体をタムリゼルさんの腕\nが受け止め、そのまま二人で倒れ込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん……！)');","KWA();","EEN('label16');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
