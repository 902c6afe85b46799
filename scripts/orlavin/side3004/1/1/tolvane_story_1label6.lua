local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、オルラヴィンさん。今度のお休み、一\n緒に出かけませんか？');","KWA();","NAM('オルラヴィン');","MES('え……僕と？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。新しいじょうろが欲しいって、言って\nましたよね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……それに、たまには二人で、ゆっくりお話\nししたくて。');","KWA();","EEN('label7');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
