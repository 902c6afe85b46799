local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(仕方ない。午後は自分の仕事に集中しよう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長、もう原稿を読んでくれたかな……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(書き直しって言われたら、どうしよう)');","KWA();","EEN('label14');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
