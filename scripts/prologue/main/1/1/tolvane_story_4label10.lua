local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('ドアを閉めるなり、ずぶ濡れの服が肌に張り\nついて体が震えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(傘、全然役に立たなかった……。早くお風\n呂に入ろう)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
