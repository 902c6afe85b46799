local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('さて。汗も引いたし、そろそろ中に入るか。');","KWA();","NAM('セスマイア');","MES('縁側まで戻るのも面倒だな。よっ、と。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、そこは窓ですよ！？');","KWA();","EEN('label2');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
