local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('それからどれくらい、キーボードを叩き続け\nていただろう。');","KWA();","NAM('$OWNER');","NAR('ふと顔を上げた時、画面の文字が二重にぶれ\nて見えた。');","KWA();","EEN('label3');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
