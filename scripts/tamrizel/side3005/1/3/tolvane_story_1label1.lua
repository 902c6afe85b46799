local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その日の午後、私はお茶を二つ淹れて、書斎\nの扉を叩いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、お茶を持ってきました。');","KWA();","EEN('label2');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
