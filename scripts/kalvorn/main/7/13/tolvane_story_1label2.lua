local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct77.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……全部、食べますね。');","KWA();","NAM('$OWNER');","NAR('涙で塩辛くなった握り飯を、私はひとつずつ\n口に運んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大きすぎますよ、これ……。');","KWA();","NAM('$OWNER');","NAR('冷めた味噌汁も、最後の一滴まで残さず飲み\n干した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごちそうさまでした、カルヴォルンさん。');","KWA();","NAM('$OWNER');","NAR('空になった皿の前で、私は長いこと、声を上\nげて泣いた。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
