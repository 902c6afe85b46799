local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきの、タムリゼルさんの腕……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんなにとっさに、私をかばってくれるな\nんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの……背中、本当に痛くないですか？');","KWA();","EEN('label2');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
