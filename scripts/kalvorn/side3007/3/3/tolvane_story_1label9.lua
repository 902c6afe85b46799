local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなの笑い声が、遠くに聞こえる)');","KWA();","NAM('$OWNER');","NAR('同じ敷物の上にいるのに、ここだけ時間の流\nれが違うみたいだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんと、二人きりみたい)');","KWA();","NAM('$OWNER');","NAR('降りしきる花びらの中で、私はあの人の横顔\nから目を離せずにいた。');","KWA();","EEN('NULL');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
