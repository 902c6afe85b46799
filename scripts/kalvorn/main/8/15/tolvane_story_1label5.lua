local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct32.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(ゼンブロート編集長、ごめんなさい。コラ\nムの次の回、書けそうにありません)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ジンターボ編集長。創刊号、楽しみにして\nいました)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(向こうへ行っても、私の言葉で書き続けま\nす)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
