local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(見ないでおくよ、なんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当は、一番に見てほしいのに)');","KWA();","NAM('$OWNER');","NAR('仕上がったチョコの入った箱に、私はそっと\n蓋をした。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
