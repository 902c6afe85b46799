local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('駅からの帰り道は、もうすっかり静まり返っ\nていた。');","KWA();","NAM('$OWNER');","NAR('冷たい夜風が、火照った頬を撫でていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(約束の時間、とっくに過ぎちゃったな……)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
