local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕がお腹を空かせて、夜食をねだってたんだ\nよ。');","KWA();","NAM('オルラヴィン');","MES('だから、叱るなら僕にしてね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんが、さりげなく私の前に出\nてくれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そうなんです。');","KWA();","EEN('label9');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
