local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct78.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('そっと布巾をめくると、大きな握り飯がいく\nつも並んでいた。');","KWA();","NAM('$OWNER');","NAR('どれも形がいびつで、少しだけ崩れかけてい\nる。');","KWA();","NAM('$OWNER');","NAR('その横には、すっかり冷めた味噌汁の椀。');","KWA();","NAM('$OWNER');","NAR('皿の下に、一枚の紙が挟まっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これ……)');","KWA();","EEN('NULL');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
