local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……それで、その。そのケーキは、お口に合\nいましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。今まで食べたケーキの中で、いちばん\nおいしいです。');","KWA();","NAM('$OWNER');","NAR('そう答えると、タムリゼルさんはようやく小\nさく笑った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっき言いかけたこと、いつか聞かせてほ\nしいな)');","KWA();","EEN('label10');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
