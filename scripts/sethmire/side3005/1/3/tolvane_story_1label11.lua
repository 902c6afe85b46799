local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いってえ！\u3000なんだ今の、矢か！？');","KWA();","NAM('$OWNER');","NAR('額を押さえながら、セスマイアさんは真っ先\nに私を振り返った。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、怪我はねえか？');","KWA();","NAM('セスマイア');","MES('……ちょこってのは、手ごわい敵だな。');","KWA();","EEN('label12');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
