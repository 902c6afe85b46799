local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('そばにいてください。……揺らぎが、治まる\nまで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(治まるまで、なんて嘘。本当は、ずっと)');","KWA();","EEN('label10');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
