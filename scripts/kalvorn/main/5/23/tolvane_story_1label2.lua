local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('宴って、お座敷みたいなものを想像してまし\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(クラブなんて、学生の時に一度行ったきり\nだ)');","KWA();","EEN('label3');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
