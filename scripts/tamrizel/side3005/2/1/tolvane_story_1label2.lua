local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、階下からものすごい大声が響いて、\n私は飛び起きた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今の、セスマイアさんの声……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(台所のほうから……まさか、あのチョコ！)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
