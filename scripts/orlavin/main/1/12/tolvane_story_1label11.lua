local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('畑だよ。ここで青菜を育てれば、君の食卓も\n少しはにぎやかになるだろう？');","KWA();","NAM('$OWNER');","NAR('祖母が花を植えていた一角が、黒々とした土\nの畝に生まれ変わっている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('にぎやかにって……そういう問題じゃありま\nせん！');","KWA();","NAM('オルラヴィン');","MES('いい土だね。ここなら、きっとおいしい野菜\nが育つよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……だめだ。嬉しそうすぎて、怒るに怒れ\nない)');","KWA();","EEN('NULL');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
