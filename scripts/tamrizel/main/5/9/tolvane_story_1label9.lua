local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('総務部は、編集部より二つ下の階の、一番奥\nにあった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本日から総務部でお世話になります。よろし\nくお願いいたします！');","KWA();","EEN('label10');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
