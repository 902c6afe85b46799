local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('部屋に戻っても、胸の高鳴りはなかなか収ま\nらなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(新しい雑誌。カルヴォルンさんの会社。そ\nれに、宴)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何もかもが、一度に動き出した気がする)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……いつか、あの人の隣に)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……よし。頑張らなきゃ。');","KWA();","EEN('NULL');"] ]]
function story_1100050021()
	setupResource(a)
	startScript(b)
end
story_1100050021()
