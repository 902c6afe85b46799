local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('扉の向こうで、カルヴォルンさんが腰を下ろ\nす気配がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(前にもこうして、扉の前で見張っていてく\nれた)');","KWA();","EEN('label3');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
