local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s007_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そう言うらしいね。駅前で声をかけられて、\n気がついたら、ここにいたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('全然、知りませんでした……。');","KWA();","EEN('label3');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
