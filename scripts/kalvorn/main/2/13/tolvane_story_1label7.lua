local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……ここは私の家ですけど。でも、居たいだ\nけ居てください。');","KWA();","NAM('カルヴォルン');","MES('言われずとも、そうする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(素直じゃないなあ……)');","KWA();","EEN('label8');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
