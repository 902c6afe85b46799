local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('みんなに見送られるようにして、私は急いで\n部屋へ戻った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんと二人で買い物……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(鏡の中の私、顔がゆるんでる……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(べ、別に、浮かれてなんかないから)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
