local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('いずれにせよ、今夜はもう終いだ。休め、\n$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、まだ片づけも――');","KWA();","NAM('カルヴォルン');","MES('俺がやっておく。');","KWA();","EEN('label2');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
