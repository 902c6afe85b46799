local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('気がつくと、タムリゼルさんが袖をまくって\n隣に立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また、手伝いに来てくれたんだ)');","KWA();","EEN('label4');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
