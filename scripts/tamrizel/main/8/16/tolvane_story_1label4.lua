local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それからの二日間は、あっという間に過ぎて\nいった。');","KWA();","NAM('$OWNER');","NAR('みんなは身の回りを片づけ、世話になった人\nたちに、一人ずつ挨拶をして回った。');","KWA();","NAM('$OWNER');","NAR('私は、その一つ一つを、目に焼きつけるよう\nに見つめていた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
