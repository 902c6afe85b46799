local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(たしかに、ここなら多少騒いでも目立たな\nい……はず)');","KWA();","EEN('label11');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
