local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(このまま、今日を終わらせたくない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(割れたチョコは渡せなくても、みんなに気\n持ちを伝えることはできる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだ。駅前のお店なら、まだ間に合う)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日だけは、買ったチョコでも許してもら\nおう)');","KWA();","NAM('$OWNER');","NAR('私は意を決して、立ち上がった。');","KWA();","EEN('label6');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
