local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct120.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま戻りました。今日は、取材先との打\nち合わせでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明日は、いよいよブランドの事務所に伺うん\nです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('緊張して、眠れそうにありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……おやすみなさい、タムリゼルさん。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
