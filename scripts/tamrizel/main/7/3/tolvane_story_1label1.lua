local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('門の外まで出ると、朝の風がひやりと頬を撫\nでた。');","KWA();","NAM('$OWNER');","NAR('振り返れば、タムリゼルさんはまだ門の内に\n立って、私を見送っている。');","KWA();","EEN('label2');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
