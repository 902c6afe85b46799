local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('門を出ると、秋の空がどこまでも高く澄んで\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家に帰れば、あの人がいる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう、一人じゃない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、どんな仕事だって、怖くない)');","KWA();","NAM('$OWNER');","NAR('庭のほうで、馬が高らかにいなないた。');","KWA();","NAM('$OWNER');","NAR('背筋を伸ばし、私は駅への道を歩き出した。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
