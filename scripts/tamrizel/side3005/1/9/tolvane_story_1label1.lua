local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('バレンタインの前の夜。日付が変わる少し前\nの台所で、私は最後の仕上げをしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(箱に詰めて、リボンを結んで……あと少し)');","KWA();","EEN('label2');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
