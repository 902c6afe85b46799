local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(このまま、時間が止まればいいのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、もうすぐ家に着いてしまう)');","KWA();","NAM('$OWNER');","NAR('角を曲がって門をくぐり、私たちは玄関の扉\nを開けた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
