local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう、月影。今朝も機嫌がいいね。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME、月影の手入れを頼めるかな。僕は\n畑を見てくるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。ブラシ、お借りしますね。');","KWA();","EEN('label4');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
