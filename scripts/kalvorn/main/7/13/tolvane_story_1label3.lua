local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct76.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――千鳥は、必ず帰る鳥だ。');","KWA();","NAM('$OWNER');","NAR('屋根裏で扇を手に舞った、あの人の姿が浮か\nぶ。');","KWA();","NAM('$OWNER');","NAR('私は手紙を胸に抱いたまま、明るくなってい\nく窓を、いつまでも眺めていた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
