local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('急いで布団から抜け出そうとしたけれど、背\n中の腕はびくともしない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの……セスマイアさん？\u3000離してもらえな\nいと、起きられないんですけど……。');","KWA();","EEN('label14');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
