local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('バレンタインの朝。私はまだ、布団の中で夢\nを見ていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、喜んでくれるかな)');","KWA();","NAM('$OWNER');","NAR('夢の中の私は、リボンをかけた箱を抱え、書\n斎の前を行ったり来たりしている。');","KWA();","NAM('$OWNER');","NAR('扉を叩こうとしては、引っ込めてばかり。');","KWA();","NAM('$OWNER');","NAR('窓の外では、鳥が朝を告げていた。');","KWA();","EEN('label2');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
