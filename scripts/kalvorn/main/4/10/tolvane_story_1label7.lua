local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(『私の城』。今度こそ、自分の指で……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……変わらない。ちゃんと、私のつけた題\nのまま)');","KWA();","NAM('$OWNER');","NAR('額に残る扇の痛みを感じながら、私は祈るよ\nうな気持ちで、送信のボタンを押した。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
