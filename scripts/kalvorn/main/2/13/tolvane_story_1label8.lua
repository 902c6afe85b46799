local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('その代わり、次に出かける時は、馬じゃなく\nて電話をください。');","KWA();","NAM('カルヴォルン');","MES('でんわ……あの喋る板か。気に食わぬが、考\nえておこう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(喋る板って……スマホのことだよね)');","KWA();","EEN('NULL');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
