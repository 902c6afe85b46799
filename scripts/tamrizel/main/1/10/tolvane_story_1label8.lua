local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(何を言っても、言い訳にしか聞こえないか\nもしれない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、やましいことなんて何もない)');","KWA();","NAM('$OWNER');","NAR('黙って見つめ返す私を、タムリゼルさんは長\nいあいだ無言で見下ろしていた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
