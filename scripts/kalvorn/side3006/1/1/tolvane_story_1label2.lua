local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('バレンタインから、ひと月が過ぎた。');","KWA();","NAM('$OWNER');","NAR('三月も半ば。日が落ちると、まだ肌寒さが残\nる。');","KWA();","NAM('$OWNER');","NAR('夕ごはんのあと、居間にはいつものように、\nみんなが集まっていた。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
