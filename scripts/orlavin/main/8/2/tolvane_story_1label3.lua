local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長は、私に向かって深々と頭を下げてい\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……あの、顔を上げてください！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの編集長が、私に謝ってる……？)');","KWA();","EEN('label4');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
