local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(そばにいさせてくれって、言ったのに……)');","KWA();","NAM('$OWNER');","NAR('暗闇の中で、私は子どもみたいにしゃくり上\nげた。');","KWA();","EEN('label10');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
