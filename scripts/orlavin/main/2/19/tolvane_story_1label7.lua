local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社を出る頃には、空はもう茜色に染まって\nいた。');","KWA();","NAM('$OWNER');","NAR('考えごとをしながら、ビルの前の通りを歩き\n出した、その時。');","KWA();","EEN('label8');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
