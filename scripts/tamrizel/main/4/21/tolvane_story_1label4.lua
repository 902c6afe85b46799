local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長は、小さくため息をついた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、だめなのかな……)');","KWA();","NAM('$OWNER');","NAR('誰かが息をのむ音が、静かな編集部にやけに\n大きく響いた。');","KWA();","EEN('label5');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
