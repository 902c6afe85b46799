local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct88.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('次の瞬間、強く抱きしめられていた。');","KWA();","NAM('$OWNER');","NAR('雨に濡れた装束越しに、速い鼓動が伝わって\nくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの、心臓の音)');","KWA();","NAM('$OWNER');","NAR('張りつめていたものが、一度にほどけていっ\nた。');","KWA();","EEN('label3');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
