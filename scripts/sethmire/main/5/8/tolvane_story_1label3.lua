local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_d_man3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('マネージャー');","MES('オルラヴィンくんのマネージャーです。パル\nドリゴさんの紹介でしてね。');","KWA();","NAM('マネージャー');","MES('彼、すごいんですよ。この一週間で、仕事の\n依頼が山のように来てまして。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなに……。');","KWA();","NAM('$OWNER');","NAR('マネージャーさんは手帳を広げると、嬉しそ\nうに予定を読み上げ始めた。');","KWA();","EEN('label4');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
