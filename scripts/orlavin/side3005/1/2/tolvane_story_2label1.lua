local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('心のこもった手作りなら、きっと喜ぶよ。\n$FIRSTNAMEが作ったものなら、なおさらね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手作り……。やっぱり、頑張って作ってみ\nよう)');","KWA();","EEN('NULL');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
