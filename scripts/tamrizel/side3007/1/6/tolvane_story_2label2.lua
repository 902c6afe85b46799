local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('並んで歩く私たちの上に、花びらがひらひら\nと舞い落ちてくる。');","KWA();","NAM('$OWNER');","NAR('米袋を担いだ肩にも、薄紅のひとひらが、ふ\nわりととまっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(取ってあげたいのに、両手がふさがってる)');","KWA();","EEN('label3');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
