local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ふぁ……おやすみなさい……。');","KWA();","NAM('$OWNER');","NAR('ふかふかの布団に潜り込むと、そこは不思議\nと、もうぽかぽかに温まっていた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
