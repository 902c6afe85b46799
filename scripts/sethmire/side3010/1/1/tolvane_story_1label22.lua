local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('今度こそ、ドアが静かに閉まった。');","KWA();","NAM('$OWNER');","NAR('真っ暗な部屋で、私はベッドに倒れ込んで、\n布団を頭までかぶる。');","KWA();","NAM('$OWNER');","NAR('けれど、どれだけ目を閉じても、眠気はちっ\nとも訪れてくれなかった。');","KWA();","FOU('0','0','0');","EEN('label23');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
