local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(卵に、お味噌汁の具に、お惣菜……五人分\nとなると、けっこうな量だな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お米も買っておこう。カルヴォルンさんは\nたくさん食べそうだし)');","KWA();","NAM('$OWNER');","NAR('かごがどんどん重くなっていく。');","KWA();","NAM('$OWNER');","NAR('最後に牛乳を入れて、レジへ向かおうとした\n時だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よし、これで全部……');","KWA();","NAM('$OWNER');","NAR('肩を叩かれて振り返ると、そこには――');","KWA();","EEN('label2');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
