local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('まぶしさに目を細めると、窓の外はすっかり\n晴れ渡っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(変な夢、見ちゃったな。鎧の人が四人も、\nうちに泊まるなんて)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
