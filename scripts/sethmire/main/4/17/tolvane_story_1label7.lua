local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その日、仕事を終えて会社を出てからも、セ\nスマイアさんは一言も口をきかなかった。');","KWA();","NAM('$OWNER');","NAR('ふらふらと歩く背中を追ううちに、私たちは\nいつかの小さな公園にたどり着いていた。');","KWA();","NAM('$OWNER');","NAR('西の空が、ゆっくりと茜色に染まり始めてい\nる。');","KWA();","EEN('label8');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
