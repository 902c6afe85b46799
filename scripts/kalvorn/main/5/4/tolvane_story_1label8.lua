local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f7_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('どけ、$FIRSTNAME。刃がお前に届く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……何か、言わなきゃ)');","KWA();","IFA('1','1','1');","IFN('やめてください','斬らないで','私のせいです');","IFT('label9','label11','label15');","IFS();","EEN('NULL');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
