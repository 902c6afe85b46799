local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s044_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('見上げれば、どこまでも澄んだ夜空に、まん\nまるな月が浮かんでいる。');","KWA();","NAM('$OWNER');","NAR('揺れる馬の背で、私はただ、その光を浴びて\nいた。');","KWA();","NAM('$OWNER');","NAR('手綱を引くタムリゼルさんの背中が、月の光\nに縁取られている。');","KWA();","NAM('$OWNER');","NAR('昼間の悔しさが、少しずつ夜の空気に溶けて\nいくようだった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
