local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(そばにいさせてくれって、言ったのに……)');","KWA();","NAM('$OWNER');","NAR('目を閉じたまま、私は子どもみたいにしゃく\nり上げた。');","KWA();","EEN('label10');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
